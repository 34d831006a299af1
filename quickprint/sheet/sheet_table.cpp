/*
 * Feeds the grid from the workbook and draws its cells. SheetTable hands out the text to edit,
 * takes what was typed and describes each cell's look, while DisplayTextRenderer paints the
 * display text instead. The table shows more rows and columns than are in use, and Reach extends
 * it as the user moves on.
 */
#include "quickprint/sheet/sheet_table.h"

#include <wx/dc.h>

#include <algorithm>

#include "quickprint/messages.h"

namespace quickprint {
namespace {

constexpr int kSpareRows = 200;
constexpr int kSpareColumns = 26;

// More than a cell has room for; laying out 32,767 characters would stall the scrolling.
constexpr std::size_t kMaxDrawnCharacters = 256;
constexpr int kTextMargin = 3;

int AlignmentFlag(platform::CellAlignment alignment) {
    // Indexed by the value of CellAlignment, so the order must match that enum.
    constexpr int kFlags[] = {wxALIGN_LEFT, wxALIGN_CENTRE, wxALIGN_RIGHT};
    return kFlags[static_cast<int>(alignment)];
}

}  // namespace

// Grows the table but does not shrink it, and says whether it grew. Reaching row 150 of a table
// with 200 rows wants 350, so 150 are appended. Before the table has a grid, just the counts rise.
bool SheetTable::Reach(platform::CellPosition cell) {
    const auto grow = [this](int& count, int wanted, wxGridTableRequest notice) {
        if (wanted <= count) return false;
        wxGridTableMessage message(this, notice, wanted - count);
        // Raised before the notice, so the table already has its new size when the grid acts on
        // it.
        count = wanted;
        if (GetView()) GetView()->ProcessTableMessage(message);
        return true;
    };
    const int rows = std::min(cell.row + kSpareRows, platform::kSheetRows);
    const int columns = std::min(cell.column + kSpareColumns, platform::kSheetColumns);
    const bool longer = grow(m_rows, rows, wxGRIDTABLE_NOTIFY_ROWS_APPENDED);
    // `grow` stands first because a true `longer` would otherwise skip the columns.
    return grow(m_columns, columns, wxGRIDTABLE_NOTIFY_COLS_APPENDED) || longer;
}

wxString SheetTable::GetValue(int row, int column) {
    return ToWx(m_workbook.EditText({row, column}));
}

void SheetTable::SetValue(int row, int column, const wxString& typed) {
    wxGrid* grid = GetView();
    const auto result = m_workbook.Enter({row, column}, typed.utf8_string());
    // Formulas elsewhere may have changed. A box has to wait until the editor has closed.
    grid->Refresh();
    // Captures the grid and not the table, which may have been replaced by the time this runs.
    grid->CallAfter([grid, result] { Report(grid, result); });
}

// The caller takes over the new attribute's reference.
wxGridCellAttr* SheetTable::GetAttr(int row, int column, wxGridCellAttr::wxAttrKind) {
    const platform::CellLook look = m_workbook.Look({row, column});
    wxFont font = GetView()->GetDefaultCellFont();
    if (look.bold) font.MakeBold();
    if (look.italic) font.MakeItalic();
    auto* attr = new wxGridCellAttr(wxColour(look.textColour), wxColour(look.fill.value_or(0xFFFFFF)), font,
                                    AlignmentFlag(look.alignment), wxALIGN_CENTRE);
    // For a merge of rows 2 to 4 and columns 1 to 2, cell (2, 1) gets the size 3 by 2 and cell (4,
    // 2) gets -2 and -1. The corner's size is cut to the rows and columns the table has now.
    if (const auto& merge = look.merge) {
        // The grid wants a merged cell's size at its corner, and the way to the corner elsewhere.
        if (merge->Corner() == platform::CellPosition{row, column})
            attr->SetSize(std::min(merge->Rows(), m_rows - row),
                          std::min(merge->Columns(), m_columns - column));
        else
            attr->SetSize(merge->top - row, merge->left - column);
    }
    return attr;
}

void DisplayTextRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row,
                               int column, bool selected) {
    // The base class paints just the background; the text follows on top.
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, column, selected);
    SetTextColoursAndFont(grid, attr, dc, selected);
    grid.DrawTextRectangle(dc, TextOf(row, column), rect.Deflate(kTextMargin, 0), attr);
}

wxSize DisplayTextRenderer::GetBestSize(wxGrid&, wxGridCellAttr& attr, wxDC& dc, int row, int column) {
    // The margins at both sides take 6 of these 12 pixels, and the rest is slack.
    return DoGetBestSize(attr, dc, TextOf(row, column)) + wxSize(4 * kTextMargin, 0);
}

// The text is cut first, so the loop sees at most 256 characters. `character` is a proxy into the
// wxString, so assigning to it changes `text` although it is declared by value.
wxString DisplayTextRenderer::TextOf(int row, int column) const {
    wxString text = ToWx(m_workbook.DisplayText({row, column})).Left(kMaxDrawnCharacters);
    // Rows are one line high.
    for (auto character : text)
        if (character < ' ') character = ' ';
    return text;
}

}  // namespace quickprint
