#include "quickprint/sheet/sheet_view.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include "quickprint/messages.h"
#include "quickprint/sheet/find_dialog.h"
#include "quickprint/sheet/format_dialog.h"

namespace quickprint {
namespace {

void WriteClipboard(std::string_view text) {
    if (const wxClipboardLocker open; !!open) wxTheClipboard->SetData(new wxTextDataObject(ToWx(text)));
}

std::string ReadClipboard() {
    wxTextDataObject data;
    if (const wxClipboardLocker open; !!open) wxTheClipboard->GetData(data);
    return data.GetText().utf8_string();
}

}  // namespace

struct SheetView::Command {
    const wchar_t* label;
    wxKeyModifier modifier;
    int key;
    void (SheetView::*run)();
};

const SheetView::Command SheetView::kCommands[] = {
    {L"撤销\tCtrl+Z", wxMOD_CONTROL, 'Z', &SheetView::Undo},
    {L"重做\tCtrl+Y", wxMOD_CONTROL, 'Y', &SheetView::Redo},
    {L"剪切\tCtrl+X", wxMOD_CONTROL, 'X', &SheetView::Cut},
    {L"复制\tCtrl+C", wxMOD_CONTROL, 'C', &SheetView::Copy},
    {L"粘贴\tCtrl+V", wxMOD_CONTROL, 'V', &SheetView::Paste},
    {L"清除内容\tDelete", wxMOD_NONE, WXK_DELETE, &SheetView::Clear},
    {L"全选\tCtrl+A", wxMOD_CONTROL, 'A', &SheetView::SelectAll},
    {L"查找…\tCtrl+F", wxMOD_CONTROL, 'F', &SheetView::Find},
    {L"设置单元格格式…\tCtrl+1", wxMOD_CONTROL, '1', &SheetView::Format},
};

SheetView::SheetView(wxWindow* parent, platform::Workbook& workbook, const wxFont& font)
    : wxPanel(parent),
      m_workbook(workbook),
      m_grid(new SheetGrid(this, workbook, font)),
      m_tabs(new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM)) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(m_grid, wxSizerFlags(1).Expand());
    sizer->Add(m_tabs, wxSizerFlags().Expand());
    m_grid->SetMinSize({1, 1});
    Reload();

    // On the whole window, so that the keys work wherever the focus is.
    wxGetTopLevelParent(this)->Bind(wxEVT_CHAR_HOOK, &SheetView::OnKey, this);
    m_grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &SheetView::OnContextMenu, this);
    m_grid->Bind(wxEVT_GRID_LABEL_RIGHT_CLICK, &SheetView::OnContextMenu, this);
    m_tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        FinishEditing();
        m_workbook.ActivateSheet(event.GetSelection());
        m_grid->ShowActiveSheet();
        CallAfter([this] { SetFocus(); });
    });
}

void SheetView::Reload() {
    const wxEventBlocker noPageEvents(m_tabs, wxEVT_NOTEBOOK_PAGE_CHANGED);
    m_grid->ShowActiveSheet();
    m_tabs->DeleteAllPages();
    // The pages are empty: every tab shows its sheet in the one grid.
    for (const std::string& name : m_workbook.SheetNames())
        m_tabs->AddPage(new wxWindow(m_tabs, wxID_ANY, {0, 0}, {1, 1}),
                        wxControl::EscapeMnemonics(ToWx(name)));
    m_tabs->ChangeSelection(m_workbook.ActiveSheet());
    Layout();
    SetFocus();
}

void SheetView::OnKey(wxKeyEvent& event) {
    for (const Command& command : kCommands) {
        if (event.GetModifiers() != command.modifier || event.GetKeyCode() != command.key) continue;
        // While a cell is being edited, the clipboard keys and Delete are the editor's.
        if (!m_grid->IsCellEditControlEnabled() || command.run == &SheetView::Find) return Run(command);
    }
    event.Skip();
}

void SheetView::OnContextMenu(wxGridEvent& click) {
    FinishEditing();
    const int row = click.GetRow();
    const int column = click.GetCol();
    if (!m_grid->IsInSelection(std::max(row, 0), std::max(column, 0))) {
        m_grid->ClearSelection();
        m_grid->SetGridCursor(row < 0 ? m_grid->GetFirstFullyVisibleRow() : row,
                              column < 0 ? m_grid->GetFirstFullyVisibleColumn() : column);
        if (row < 0 && column >= 0) m_grid->SelectCol(column);
        if (column < 0 && row >= 0) m_grid->SelectRow(row);
    }
    wxMenu menu;
    int id = wxID_HIGHEST;
    for (const Command& command : kCommands) menu.Append(id++, command.label);
    id = GetPopupMenuSelectionFromUser(menu);
    if (id != wxID_NONE) Run(kCommands[id - wxID_HIGHEST]);
}

void SheetView::Run(const Command& command) {
    FinishEditing();
    Guarded(this, [&] { (this->*command.run)(); });
    m_grid->ForceRefresh();
}

void SheetView::Cut() {
    std::string text;
    if (const auto area = SingleArea(); area && Report(this, m_workbook.Cut(*area, text)))
        WriteClipboard(text);
}

void SheetView::Copy() {
    const auto area = SingleArea();
    if (!area) return;
    if (const auto text = m_workbook.Copy(*area)) return WriteClipboard(*text);
    Report(this, platform::WorkbookResult::TooManyCells);
}

void SheetView::Paste() {
    if (const auto area = SingleArea(); area && Report(this, m_workbook.Paste(*area, ReadClipboard())))
        m_grid->ShowAllContent();
}

void SheetView::Clear() {
    Report(this, m_workbook.Clear(CurrentSelection().areas));
}

void SheetView::Find() {
    ShowFindDialog(this, m_searchText, [this] {
        const auto cell = m_workbook.Find(m_searchText.utf8_string(), CurrentSelection().focus);
        if (cell) m_grid->GoTo(*cell);
        return cell.has_value();
    });
}

void SheetView::Format() {
    const Selection selection = CurrentSelection();
    if (const auto code = AskNumberFormat(this, m_workbook, selection.focus))
        Report(this, m_workbook.SetNumberFormat(selection.areas, *code));
}

void SheetView::ShowStep(std::optional<platform::CellPosition> cell) {
    if (!cell) return;
    if (m_workbook.ActiveSheet() != m_tabs->GetSelection()) Reload();
    m_grid->ShowAllContent();
    m_grid->GoTo(*cell);
}

std::optional<platform::CellRange> SheetView::SingleArea() {
    const Selection selection = CurrentSelection();
    if (selection.areas.size() == 1) return selection.areas.front();
    ShowMessage(this, L"不能对多重选定区域使用此命令。");
    return std::nullopt;
}

}  // namespace quickprint
