#include "platform/printing/printer.h"

#include "platform/printing/cups/queue.h"
#include "platform/printing/pdf_printer.h"
#include "platform/printing/printers.h"

namespace platform {

std::unique_ptr<Printer> Printer::Open(const std::string& name, const std::optional<CustomPaper>& paper) {
    return name == kPdfPrinterName ? OpenPdfPrinter(paper) : cups::OpenQueue(name, paper);
}

}  // namespace platform
