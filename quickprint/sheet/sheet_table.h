// The active sheet of a workbook, as the table behind a grid. Cells are read when they are drawn.
#pragma once

#include <wx/grid.h>

#include "platform/spreadsheet/workbook.h"

namespace quickprint {

class SheetTable : public wxGridTableBase {
public:
    explicit SheetTable(platform::Workbook& workbook) : m_workbook(workbook) {}

    // The table is only as large as what has been reached, with room to spare: over a million
    // empty rows the scroll bar would be of no use. True when it has grown.
    bool Reach(platform::CellPosition cell);

    int GetNumberRows() override { return m_rows; }
    int GetNumberCols() override { return m_columns; }
    bool IsEmptyCell(int row, int column) override { return m_workbook.IsEmpty({row, column}); }

    // These are the editor's texts. The renderer shows the display text.
    wxString GetValue(int row, int column) override;
    void SetValue(int row, int column, const wxString& typed) override;

    wxGridCellAttr* GetAttr(int row, int column, wxGridCellAttr::wxAttrKind kind) override;

private:
    platform::Workbook& m_workbook;
    int m_rows = 0;
    int m_columns = 0;
};

class DisplayTextRenderer : public wxGridCellStringRenderer {
public:
    explicit DisplayTextRenderer(const platform::Workbook& workbook) : m_workbook(workbook) {}

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int column,
              bool selected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int column) override;
    wxGridCellRenderer* Clone() const override { return new DisplayTextRenderer(m_workbook); }

private:
    wxString TextOf(int row, int column) const;

    const platform::Workbook& m_workbook;
};

}  // namespace quickprint
