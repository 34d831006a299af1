#pragma once

#include <cstdint>

// The process messages of the bridge. The comments give their values in order.
namespace message {

// From a page process.
constexpr char kPrintLabel[] = "QZD_PrintLabel";  // label, data, printer, copies, default, request, margins
// token, secret, user, label id, key, printer, label, data, copies, default, unique, request, margins
constexpr char kPrintLabelCloud[] = "QZD_PrintLabelCloud";
constexpr char kSaveLabel[] = "QZD_SaveLabel";      // is an import, category, name, label
constexpr char kColorPicker[] = "QZD_ColorPicker";  // field, colour
constexpr char kImportExcel[] = "QZD_ImportExcel";  // path, file name, field names
constexpr char kPrintSetting[] = "QZD_PrintSetting";
constexpr char kSysCommand[] = "QZD_SysCommand";  // SysCommand, and for Close whether to clear the cache
constexpr char kGetFontData[] = "QZD_GetFontData";
constexpr char kStartPrintService[] = "QZD_StartPrintService";      // the service's arguments
constexpr char kInstallPrintService[] = "QZD_InstallPrintService";  // the service's arguments

// Back to it.
constexpr char kPrintLabelResult[] = "QZD_PrintLabelResult";    // request, ret, msg
constexpr char kSaveLabelResult[] = "QZD_SaveLabelResult";      // ret, msg
constexpr char kColorPickerResult[] = "QZD_ColorPickerResult";  // field, colour; nothing when cancelled
constexpr char kImportExcelResult[] = "QZD_ImportExcelResult";  // 0, rows
constexpr char kGetFontDataResult[] = "QZD_GetFontDataResult";  // the names of the zip's fonts

}  // namespace message

enum class SysCommand : std::int32_t {
    Move = 0xF010,
    Minimize = 0xF020,
    Maximize = 0xF030,
    Close = 0xF060,
    Restore = 0xF120,
};
