/*
 * Chooses between the PDF printer and a CUPS queue by name, and keeps for each thread when its
 * prints were asked for. Nested PrintAskedAt objects must end in reverse order, since each puts
 * back the moment it replaced.
 */
#include "platform/printing/printer.h"

#include <utility>

#include "platform/printing/cups/queue.h"
#include "platform/printing/pdf_printer.h"
#include "platform/printing/printers.h"

namespace platform {
namespace {

thread_local std::optional<PrintAskedAt::Clock::time_point> t_asked;

}  // namespace

std::unique_ptr<Printer> Printer::Open(const std::string& name, const std::optional<CustomPaper>& paper) {
    return name == kPdfPrinterName ? OpenPdfPrinter(paper) : cups::OpenQueue(name, paper);
}

PrintAskedAt::PrintAskedAt(Clock::time_point asked) : m_outer(std::exchange(t_asked, asked)) {}

PrintAskedAt::~PrintAskedAt() {
    t_asked = m_outer;
}

PrintAskedAt::Clock::time_point PrintAskedAt::OfThisThread() {
    return t_asked.value_or(Clock::now());
}

}  // namespace platform
