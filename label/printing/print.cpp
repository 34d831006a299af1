// The members of KDWContext that take a sheet to a printer.

#include "label/document.h"
#include "label/printing/placement.h"
#include "platform/base/unicode.h"

namespace vorlen {
namespace {

constexpr int kNoPrinter = -101;
constexpr int kJobRefused = -102;
constexpr std::u16string_view kJobRefusedText = u"打印失败：无法启动打印！";

}  // namespace

int KDWContext::Print(bool printDefault, std::string_view data, int copies, std::u16string_view printerName,
                      bool autoAdapt, bool singleColor) {
    const auto printer = platform::Printer::Open(platform::ToUtf8(printerName),
                                                 autoAdapt ? std::nullopt : MakePrinterPaper(m_paper));
    if (!printer) return Report(kNoPrinter, u"打印失败：无法访问目标打印机！");
    if (!printer->AcceptsJobs()) return Report(kJobRefused, kJobRefusedText);
    if (PrintSheets(printDefault, data, *printer, autoAdapt, singleColor, copies) != 0) return m_errorCode;
    return Report(0, u"打印成功！");
}

int KDWContext::PrintSheets(bool printDefault, std::string_view data, platform::Printer& printer,
                            bool autoAdapt, bool singleColor, int copies) {
    const std::optional<platform::Bitmap> sheet = ComposeSheet(printDefault, data, singleColor);
    if (!sheet || copies < 1) return m_errorCode;

    const platform::Size size = {sheet->Width(), sheet->Height()};
    const platform::Page page = {*sheet, autoAdapt
                                             ? AdaptSheet(size, m_paper.Rotation(), printer.PrintableArea())
                                             : PlaceSheet(size, m_paper.Rotation())};
    return printer.Print("QZD Printing", page, copies) ? 0 : Report(kJobRefused, kJobRefusedText);
}

}  // namespace vorlen
