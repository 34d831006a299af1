#pragma once

#include "platform/printing/printer.h"

namespace platform::cups {

// A driver that takes 1-bit raster, as thermal printers' do, gets exactly that; any other queue gets a PDF.
std::unique_ptr<Printer> OpenQueue(const std::string& name, const std::optional<CustomPaper>& paper);

}  // namespace platform::cups
