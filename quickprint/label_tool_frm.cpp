/*
 * Runs the tool's modal window over one workbook, which the buttons, the dialogs and the grid
 * share. The constructor writes the header row, then builds the buttons and the view. A click
 * first commits the open cell editor and then runs its action, with exceptions caught by Guarded.
 * Import refills the workbook and reloads the view; printing turns the current selection into JSON
 * and sends it to the host as an event.
 */
#include "quickprint/label_tool_frm.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "platform/files/folders.h"
#include "platform/quick_print/copy_data_event.h"
#include "quickprint/messages.h"
#include "quickprint/rows/header_row.h"
#include "quickprint/sheet/sheet_view.h"

namespace quickprint {
namespace {

constexpr long kFrameStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER;

// What the page passes for a label without fields.
constexpr std::string_view kNoFields = "[]";

// Every reply asks for a print preview.
constexpr int kPreviewTag = 1;

// Left to itself, the system would fill in for a missing face with Japanese letter forms.
wxFont FontOf(const wxString& face, int pixels) {
    // wxFontInfo takes points, and at 96 dpi a pixel is 0.75 of one: 14 pixels become 10.5 points,
    // 12 become 9.
    constexpr double kPointsPerPixel = 0.75;
    return wxFontInfo(pixels * kPointsPerPixel).FaceName(face + ",Noto Sans CJK SC");
}

std::filesystem::path PathOf(const wxString& name) {
    return name.fn_str().data();
}

}  // namespace

TFrmLabelTool::TFrmLabelTool(wxWindow* host, std::string dataSource)
    : wxDialog(host, wxID_ANY, L"快速打印工具", wxDefaultPosition, wxDefaultSize, kFrameStyle),
      m_host(host),
      m_dataSource(std::move(dataSource)),
      m_folder(ToWx(platform::DocumentsFolder().native())) {
    WriteHeaderRow(m_workbook, m_dataSource);

    SetFont(FontOf(L"微软雅黑", 14));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(CreateTopPanel(), wxSizerFlags().Expand());
    m_view = new SheetView(this, m_workbook, FontOf(L"宋体", 14));
    sizer->Add(m_view, wxSizerFlags(1).Expand());
    SetMinClientSize({680, 240});
    SetClientSize(1001, 668);
    CentreOnParent();
    m_view->SetFocus();

    // Escape abandons the edit of a cell; one press too many must not lose the whole sheet.
    SetEscapeId(wxID_NONE);
    // Minimising the tool takes the host's window along. The cast gives null for a null host or
    // one that is no top-level window, and then nothing more happens.
    Bind(wxEVT_ICONIZE, [this](wxIconizeEvent& event) {
        auto* owner = dynamic_cast<wxTopLevelWindow*>(m_host);
        if (owner && event.IsIconized()) owner->Iconize();
    });
}

// The grid reads the workbook for as long as it lives.
TFrmLabelTool::~TFrmLabelTool() {
    // m_workbook is destroyed before the base class would delete the child windows, so they have
    // to go here.
    DestroyChildren();
}

wxWindow* TFrmLabelTool::CreateTopPanel() {
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, {wxDefaultCoord, 43});
    // Positions are fixed pixels: the first button ends at 8 + 75 = 83 and the next starts at 89.
    // A wider caption means moving the buttons to its right as well.
    const struct {
        const wchar_t* caption;
        int x;
        int width;
        std::function<void()> click;
    } buttons[] = {
        {L"导入Excel", 8, 75, [this] { Import(); }},
        {L"导出Excel", 89, 75, [this] { Export(); }},
        {L"打印本行", 206, 75, [this] { Print(RowChoice::One); }},
        {L"打印本页", 287, 75, [this] { Print(RowChoice::All); }},
        {L"选择打印", 401, 75, [this] { Print(RowChoice::Selected); }},
        {L"范围段打印", 482, 87, [this] { Print(RowChoice::Range); }},
        {L"退出", 588, 75, [this] { Close(); }},
    };
    for (const auto& [caption, x, width, click] : buttons) {
        auto* button = new wxButton(panel, wxID_ANY, caption, {x, 9}, {width, 25}, wxBU_EXACTFIT);
        button->SetFont(FontOf(L"微软雅黑", 12));
        // `click` is copied into the handler because the array is gone once this method returns.
        button->Bind(wxEVT_BUTTON, [this, click = click](wxCommandEvent&) {
            // Text still in the cell editor must reach the workbook before an action saves or
            // prints it.
            m_view->FinishEditing();
            m_view->SetFocus();
            Guarded(this, click);
        });
    }
    auto* hint = new wxStaticText(panel, wxID_ANY, L"提示：搜索功能用Ctrl+F", {679, 11});
    hint->SetFont(FontOf(L"微软雅黑", 14));
    hint->SetForegroundColour(*wxBLUE);
    return panel;
}

void TFrmLabelTool::Import() {
    // File names here differ by letter case, and those from Windows are often in capitals.
    wxFileDialog dialog(this, L"导入Excel", m_folder, {},
                        "Microsoft Excel (*.xls, *.xlsx)|*.xls;*.xlsx;*.XLS;*.XLSX",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return;
    m_folder = dialog.GetDirectory();
    // The busy cursor is a temporary that lasts to the end of this statement, so it is gone before
    // Report opens a box.
    const auto result = (wxBusyCursor(), m_workbook.Load(PathOf(dialog.GetPath())));
    if (Report(this, result)) m_view->Reload();
}

void TFrmLabelTool::Export() {
    wxFileDialog dialog(this, L"导出Excel", m_folder, {},
                        "Microsoft Excel (*.xlsx)|*.xlsx|Microsoft Excel (*.xls)|*.xls", wxFD_SAVE);
    if (dialog.ShowModal() != wxID_OK) return;
    m_folder = dialog.GetDirectory();
    wxString name = dialog.GetPath();
    // An extension the user typed wins over the chosen filter, in either letter case. With the
    // second filter "plan" becomes "plan.xls"; with the first, "plan.v2" becomes "plan.v2.xlsx".
    if (!name.Lower().EndsWith(".xlsx") && !name.Lower().EndsWith(".xls"))
        name += dialog.GetFilterIndex() == 1 ? ".xls" : ".xlsx";
    // Asked here and not by the dialog, which has not seen the name with its extension.
    if (wxFileExists(name) && !Confirm(this, wxFileName(name).GetFullName() + L" 已存在，要替换它吗？"))
        return;
    const auto result = (wxBusyCursor(), m_workbook.Save(PathOf(name)));
    Report(this, result);
}

void TFrmLabelTool::Print(RowChoice choice) {
    const Selection selection = m_view->CurrentSelection();
    // QuickPrintRows adds the row for One without a check, so the header is turned away here. For
    // the other choices it leaves row 0 out itself.
    if (choice == RowChoice::One && selection.Bounds().top == 0)
        return ShowMessage(this, L"请选择非标题的行记录打印！");
    // The page's list decides, whatever header an import has since brought in.
    if (m_dataSource == kNoFields) return;
    SendCopyData(QuickPrintRows(m_workbook, choice, selection));
}

void TFrmLabelTool::SendCopyData(std::string_view text) {
    if (!m_host) return;
    // The host handles the event before this call returns, so `text` may point into the caller's
    // temporary string.
    platform::CopyDataEvent event(this, kPreviewTag, text);
    m_host->ProcessWindowEvent(event);
}

}  // namespace quickprint
