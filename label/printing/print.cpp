// The members of KDWContext that take a sheet to a printer.

#include "label/document.h"
#include "label/printing/placement.h"
#include "platform/base/unicode.h"

namespace vorlen {
namespace {

// Kept apart from the -1 to -3 that ComposeSheet reports, since Print returns both kinds.
constexpr int kNoPrinter = -101;
constexpr int kJobRefused = -102;
constexpr std::u16string_view kJobRefusedText = u"打印失败：无法启动打印！";
constexpr std::u16string_view kJobMayStillPrintText = u"打印失败：打印服务器没有应答，此任务仍可能打印！";

}  // namespace

// With `autoAdapt` the printer is opened without a custom paper, as the sheet will be scaled to
// whatever it has. Otherwise a sheet too large for MakePrinterPaper also opens it without one.
int KDWContext::Print(bool printDefault, std::string_view data, int copies, std::u16string_view printerName,
                      bool autoAdapt, bool singleColor) {
    // The printer comes first: a sheet can take long to draw, and is drawn only for a printer that takes it.
    const auto printer = platform::Printer::Open(platform::ToUtf8(printerName),
                                                 autoAdapt ? std::nullopt : MakePrinterPaper(m_paper));
    if (!printer) return Report(kNoPrinter, u"打印失败：无法访问目标打印机！");
    if (!printer->AcceptsJobs()) return Report(kJobRefused, kJobRefusedText);
    const std::optional<platform::Bitmap> sheet = ComposeSheet(printDefault, data, singleColor);
    // ComposeSheet has already reported why it failed, so its code is passed on under its own
    // text.
    if (!sheet) return m_errorCode;
    using enum platform::PrintOutcome;
    // With no copies asked for, nothing is sent and the result counts as success, though the
    // printer and the sheet have been checked by then.
    const platform::PrintOutcome outcome =
        copies > 0 ? PrintSheets(*sheet, *printer, autoAdapt, copies) : kTaken;
    // Shares its code with a refused job, so only the text tells the user that the job may yet
    // come out.
    if (outcome == kMayStillPrint) return Report(kJobRefused, kJobMayStillPrintText);
    if (outcome == kDropped) return Report(kJobRefused, kJobRefusedText);
    return Report(0, u"打印成功！");
}

platform::PrintOutcome KDWContext::PrintSheets(const platform::Bitmap& sheet, platform::Printer& printer,
                                               bool autoAdapt, int copies) const {
    const platform::Size size = {sheet.Width(), sheet.Height()};
    // The sheet is still unturned here; the matrix alone carries the rotation, so the bitmap is
    // never turned itself.
    const platform::Page page = {sheet, autoAdapt
                                            ? AdaptSheet(size, m_paper.Rotation(), printer.PrintableArea())
                                            : PlaceSheet(size, m_paper.Rotation())};
    return printer.Print("QZD Printing", page, copies);
}

}  // namespace vorlen
