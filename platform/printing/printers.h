#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Always there, so that a machine without printers can print. No queue can have this name: it holds spaces.
constexpr std::string_view kPdfPrinterName = "Print to PDF";

// The spooler's queues with the user's default one first, then the PDF printer. Waits less than a second;
// while the spooler is silent, its queues are the ones it listed last.
std::vector<std::string> ListPrinters();

// The print server's web page for a queue, where its defaults are set. The PDF printer has none.
std::optional<std::string> PrinterSettingsAddress(const std::string& printer);

}  // namespace platform
