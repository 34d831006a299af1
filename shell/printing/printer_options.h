#pragma once

#include <filesystem>
#include <string_view>

// One printer's section of the settings file, which the print service reads too. Each value is 0 or 1
// unless something else wrote it; a missing one is 0.
struct PrinterOptions {
    int langSet = 0;       // Print in the printer's command language. Only the print service acts on it.
    int autoAdaptive = 0;  // Keep the printer's own paper size.
    int singleColor = 0;   // Print in black and white.

    bool operator==(const PrinterOptions&) const = default;
};

PrinterOptions ReadPrinterOptions(const std::filesystem::path& settingsFile, std::u16string_view printer);

// Stores all the options or none, so a print that starts meanwhile never sees half a change.
bool WritePrinterOptions(const std::filesystem::path& settingsFile, std::u16string_view printer,
                         const PrinterOptions& options);
