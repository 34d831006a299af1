#include "shell/printing/printer_options.h"

#include "platform/base/unicode.h"
#include "platform/files/ini_file.h"

PrinterOptions ReadPrinterOptions(const std::filesystem::path& settingsFile, std::u16string_view printer) {
    const platform::IniFile file(settingsFile);
    const std::string section = platform::ToUtf8(printer);
    return {.langSet = file.GetInt(section, "LangSet"),
            .autoAdaptive = file.GetInt(section, "AutoAdaptive"),
            .singleColor = file.GetInt(section, "SingleColor")};
}

bool WritePrinterOptions(const std::filesystem::path& settingsFile, std::u16string_view printer,
                         const PrinterOptions& options) {
    const platform::IniFile file(settingsFile);
    return file.Set(platform::ToUtf8(printer), {{"Type", "LOCAL"},
                                                {"LangSet", std::to_string(options.langSet)},
                                                {"AutoAdaptive", std::to_string(options.autoAdaptive)},
                                                {"SingleColor", std::to_string(options.singleColor)}});
}
