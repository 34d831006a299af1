#pragma once

#include "platform/printing/printer.h"

namespace platform {

// Writes each job into the documents folder, under a new name. It takes any paper at that paper's resolution;
// its own is A4.
std::unique_ptr<Printer> OpenPdfPrinter(const std::optional<CustomPaper>& paper);

}  // namespace platform
