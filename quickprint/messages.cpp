/*
 * Shows the tool's modal boxes, which all go through ShowBox. Report picks the text for a workbook
 * result from a table, and Guarded turns a thrown exception into an error box.
 */
#include "quickprint/messages.h"

#include <wx/msgdlg.h>

#include <exception>

namespace quickprint {
namespace {

using platform::WorkbookResult;

// Done has no row. A new failure needs one, or Report returns false without showing anything.
constexpr std::pair<WorkbookResult, const wchar_t*> kFailures[] = {
    {WorkbookResult::Unreadable, L"无法打开该文件。"},
    {WorkbookResult::Damaged, L"该文件已损坏或不是 Excel 工作簿，未导入任何内容。"},
    {WorkbookResult::Protected, L"该工作簿受密码保护，请先在 Excel 中取消密码。"},
    {WorkbookResult::TooLarge, L"该工作簿太大，无法导入。"},
    {WorkbookResult::Unwritable, L"无法写入该文件，导出失败。"},
    {WorkbookResult::TooLargeForXls,
     L".xls 格式最多容纳 65536 行、256 列，每格 32767 个字符。请导出为 .xlsx。"},
    {WorkbookResult::SplitsCells, L"不能只更改合并单元格或数组公式的一部分。"},
    {WorkbookResult::TooManyCells, L"单元格太多，请选择较小的区域。"},
    {WorkbookResult::OutsideSheet, L"内容超出了工作表的范围。"},
};

int ShowBox(wxWindow* parent, const wxString& text, const wxString& title, long style) {
    wxMessageDialog box(parent, text, title, style);
    // Without this the labels would follow the toolkit's language and not the Chinese of the
    // texts.
    box.SetOKCancelLabels(L"确定", L"取消");
    return box.ShowModal();
}

}  // namespace

void ShowMessage(wxWindow* parent, const wxString& text) {
    ShowBox(parent, text, L"提示", wxOK | wxICON_NONE);
}

void ShowError(wxWindow* parent, const wxString& text) {
    ShowBox(parent, text, L"错误", wxOK | wxICON_ERROR);
}

bool Confirm(wxWindow* parent, const wxString& question) {
    // Cancel is the default button, so a hasty Enter does not confirm. Any answer but OK counts as
    // no.
    return ShowBox(parent, question, L"确认", wxOK | wxCANCEL | wxCANCEL_DEFAULT) == wxID_OK;
}

bool Report(wxWindow* parent, WorkbookResult result) {
    for (const auto& [failure, text] : kFailures)
        if (failure == result) ShowError(parent, text);
    return result == WorkbookResult::Done;
}

void Guarded(wxWindow* parent, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ShowError(parent, ToWx(error.what()));
    }
}

}  // namespace quickprint
