// The spreadsheet control: the grid, a tab for each sheet, and the editing commands.
#pragma once

#include <wx/notebook.h>
#include <wx/panel.h>

#include "quickprint/sheet/sheet_grid.h"

namespace quickprint {

class SheetView : public wxPanel {
public:
    SheetView(wxWindow* parent, platform::Workbook& workbook, const wxFont& font);

    // After the whole workbook has been replaced.
    void Reload();
    // Stores what is being typed into a cell.
    void FinishEditing() { m_grid->DisableCellEditControl(); }
    Selection CurrentSelection() const { return m_grid->CurrentSelection(); }

    void SetFocus() override { m_grid->SetFocus(); }

private:
    struct Command;
    static const Command kCommands[];

    void OnKey(wxKeyEvent& event);
    void OnContextMenu(wxGridEvent& click);
    void Run(const Command& command);

    void Undo() { ShowStep(m_workbook.Undo()); }
    void Redo() { ShowStep(m_workbook.Redo()); }
    void Cut();
    void Copy();
    void Paste();
    void Clear();
    void SelectAll() { m_grid->SelectAll(); }
    void Find();
    void Format();

    void ShowStep(std::optional<platform::CellPosition> cell);
    std::optional<platform::CellRange> SingleArea();

    platform::Workbook& m_workbook;
    SheetGrid* m_grid;
    wxNotebook* m_tabs;
    wxString m_searchText;
};

}  // namespace quickprint
