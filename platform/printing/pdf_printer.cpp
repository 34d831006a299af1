/*
 * Turns a print job into a PDF file in the documents folder. The layout is worked out once, from
 * the paper, when the printer is opened. Each job then encodes its page with that layout and goes
 * to a file named after the title and the local time. A job counts as taken once that file is
 * written, and as dropped otherwise.
 */
#include "platform/printing/pdf_printer.h"

#include <array>
#include <ctime>

#include "platform/files/durable.h"
#include "platform/files/folders.h"
#include "platform/printing/pdf.h"

namespace platform {
namespace {

// The dots follow from the size: 210 mm / 25.4 * 300 is 2480.3 and 297 mm gives 3507.9, each
// rounded.
constexpr CustomPaper kA4 = {.tenths = {2100, 2970}, .dots = {2480, 3508}, .dpi = 300};

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::array<char, 32> text{};
    return {text.data(),
            std::strftime(text.data(), text.size(), "%Y-%m-%d %H.%M.%S", localtime_r(&now, &local))};
}

// Tries "title time.pdf", then "title time (2).pdf" and so on, until a name is free or a write
// fails for another reason.
bool SaveUnderNewName(const std::string& title, ByteView document) {
    const std::filesystem::path folder = DocumentsFolder();
    const std::string stem = title + " " + Timestamp();
    for (int number = 1;; ++number) {
        const auto file = folder / (stem + (number > 1 ? " (" + std::to_string(number) + ")" : "") + ".pdf");
        const auto taken = [&file] {
            std::error_code ignored;
            // The link itself is looked at, so a name held by a dangling link counts as taken too.
            return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
        };
        if (taken()) continue;
        if (WriteFileDurably(file, document, IfExists::Fail)) return true;
        if (!taken()) return false;  // or else another job was quicker
    }
}

class PdfPrinter : public Printer {
public:
    explicit PdfPrinter(const CustomPaper& paper)
        : m_layout{.width = paper.dots.width * kPointsPerInch / paper.dpi,
                   .height = paper.dots.height * kPointsPerInch / paper.dpi,
                   .resolution = {paper.dpi, paper.dpi},
                   .printable = paper.dots} {}

    bool AcceptsJobs() const override { return true; }
    Size PrintableArea() const override { return m_layout.printable; }

    PrintOutcome Print(const std::string& title, const Page& page, int copies) override {
        // Copies become part of the document, so the limit is checked before anything is encoded.
        if (copies > kMaxRepeatedPages) return PrintOutcome::kDropped;
        const std::optional<Bytes> document = EncodePdf(page, m_layout, copies);
        return document && SaveUnderNewName(title, *document) ? PrintOutcome::kTaken : PrintOutcome::kDropped;
    }

private:
    PdfLayout m_layout;
};

}  // namespace

std::unique_ptr<Printer> OpenPdfPrinter(const std::optional<CustomPaper>& paper) {
    return std::make_unique<PdfPrinter>(paper.value_or(kA4));
}

}  // namespace platform
