// The cells of the active sheet on the screen, and the user's selection among them.
#pragma once

#include <wx/grid.h>

#include "platform/spreadsheet/workbook.h"
#include "quickprint/rows/selection.h"

namespace quickprint {

class SheetTable;

class SheetGrid : public wxGrid {
public:
    SheetGrid(wxWindow* parent, platform::Workbook& workbook, const wxFont& font);

    // Starts afresh at the first cell of the active sheet.
    void ShowActiveSheet();
    // After an edit, which may have reached beyond the rows and columns shown.
    void ShowAllContent();
    void GoTo(platform::CellPosition cell);

    Selection CurrentSelection() const;

private:
    void FitColumn(int column);
    void KeepFocusedCellSelected(wxGridEvent& click);
    void KeepUpWithFastTyping(wxGridEditorCreatedEvent& created);

    platform::Workbook& m_workbook;
    SheetTable* m_sheet = nullptr;
};

}  // namespace quickprint
