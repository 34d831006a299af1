/*
 * Lets the user pick or type a number format and returns its code, or nothing on cancel. The code
 * field is the centre: choosing from the list writes into it, and each change of it renews the
 * preview and enables or disables the OK button.
 */
#include "quickprint/sheet/format_dialog.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "quickprint/messages.h"

namespace quickprint {
namespace {

// Each name carries a sample of what the code produces. The position in this table is also the
// position in the list box, so the list must stay unsorted.
constexpr struct {
    const wchar_t* name;
    std::string_view code;
} kUsualFormats[] = {
    {L"常规", "General"},
    {L"文本", "@"},
    {L"整数　1200", "0"},
    {L"补零　00042", "00000"},
    {L"小数　1200.00", "0.00"},
    {L"千位分隔　1,200.00", "#,##0.00"},
    {L"货币　¥1,200.00", R"("¥"#,##0.00)"},
    {L"百分比　12.50%", "0.00%"},
    {L"日期　2024/3/5", "yyyy/m/d"},
    {L"日期　2024-03-05", "yyyy-mm-dd"},
    {L"日期　2024年3月5日", R"(yyyy"年"m"月"d"日")"},
    {L"时间　13:30:00", "h:mm:ss"},
};

}  // namespace

std::optional<std::string> AskNumberFormat(wxWindow* parent, const platform::Workbook& workbook,
                                           platform::CellPosition sample) {
    wxDialog dialog(parent, wxID_ANY, L"设置单元格格式");
    auto* list = new wxListBox(&dialog, wxID_ANY, wxDefaultPosition, {320, 330});
    auto* code = new wxTextCtrl(&dialog, wxID_ANY);
    auto* preview = new wxStaticText(&dialog, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize,
                                     wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    auto* accept = new wxButton(&dialog, wxID_OK, L"确定");
    accept->SetDefault();

    const std::string current = workbook.NumberFormat(sample);
    for (const auto& format : kUsualFormats) {
        const int index = list->Append(format.name);
        // Setting the selection from code sends no event, so the field is not written here. A
        // format that is not in the table leaves the list without a selection.
        if (format.code == current) list->SetSelection(index);
    }
    list->Bind(wxEVT_LISTBOX, [&](wxCommandEvent& event) {
        if (event.GetSelection() != wxNOT_FOUND)
            code->SetValue(ToWx(kUsualFormats[event.GetSelection()].code));
    });
    // A code that PreviewFormat cannot apply to the sample cell disables OK, which is also what
    // Enter would press. So a code that is returned has passed this test.
    code->Bind(wxEVT_TEXT, [&](wxCommandEvent&) {
        const auto text = workbook.PreviewFormat(sample, code->GetValue().utf8_string());
        preview->SetLabelText(text ? L"示例：" + ToWx(*text) : wxString(L"格式代码无效"));
        accept->Enable(text.has_value());
    });
    // Must follow the Bind above: SetValue sends the text event, which fills the preview and sets
    // the state of OK for the first time.
    code->SetValue(ToWx(current));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(accept, wxSizerFlags().Border(wxRIGHT));
    buttons->Add(new wxButton(&dialog, wxID_CANCEL, L"取消"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    const auto item = wxSizerFlags().Expand().Border();
    column->Add(list, item);
    column->Add(new wxStaticText(&dialog, wxID_ANY, L"格式代码"), item);
    column->Add(code, item);
    column->Add(preview, item);
    column->Add(buttons, wxSizerFlags().Right().Border());
    dialog.SetSizerAndFit(column);
    dialog.CentreOnParent();
    code->SetFocus();
    code->SelectAll();

    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return code->GetValue().utf8_string();
}

}  // namespace quickprint
