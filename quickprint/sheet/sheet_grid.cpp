#include "quickprint/sheet/sheet_grid.h"

#include <wx/dcclient.h>

#include <algorithm>

#include "quickprint/sheet/sheet_table.h"

namespace quickprint {
namespace {

constexpr int kRowPixels = 24;
constexpr int kColumnPixels = 110;
constexpr int kMaxFittedPixels = 320;

// Only the cells of the first screens are measured, so that a large sheet opens at once.
constexpr int kFittedRows = 50;
constexpr int kFittedColumns = 64;

}  // namespace

SheetGrid::SheetGrid(wxWindow* parent, platform::Workbook& workbook, const wxFont& font)
    : wxGrid(parent, wxID_ANY), m_workbook(workbook) {
    SetDefaultRenderer(new DisplayTextRenderer(workbook));
    // The grid would otherwise take the renderer that belongs to the table's type of value.
    RegisterDataType(wxGRID_VALUE_STRING, new DisplayTextRenderer(workbook), new wxGridCellTextEditor);
    SetDefaultCellFont(font);
    SetLabelFont(font);
    SetDefaultCellFitMode(wxGridFitMode::Ellipsize());
    // Dark on light, because without the keyboard the grid paints a selection light grey.
    SetSelectionForeground(*wxBLACK);
    SetSelectionBackground({190, 215, 245});
    SetDefaultRowSize(kRowPixels);
    SetDefaultColSize(kColumnPixels);
    SetColLabelSize(kRowPixels);
    SetRowLabelSize(64);
    SetScrollLineY(kRowPixels);
    DisableDragRowSize();

    Bind(wxEVT_GRID_CELL_LEFT_CLICK, &SheetGrid::KeepFocusedCellSelected, this);
    Bind(wxEVT_GRID_LABEL_LEFT_CLICK, &SheetGrid::KeepFocusedCellSelected, this);
    Bind(wxEVT_GRID_EDITOR_CREATED, &SheetGrid::KeepUpWithFastTyping, this);
    Bind(wxEVT_GRID_SELECT_CELL, [this](wxGridEvent& event) {
        // Not under a selection: a whole column would no longer be whole.
        if (m_sheet && !IsSelection()) m_sheet->Reach({event.GetRow(), event.GetCol()});
        event.Skip();
    });
    Bind(wxEVT_GRID_COL_AUTO_SIZE, [this](wxGridSizeEvent& event) { FitColumn(event.GetRowOrCol()); });
    Bind(wxEVT_GRID_COL_SIZE, [this](wxGridSizeEvent& event) {
        m_workbook.SetColumnPixels(event.GetRowOrCol(), GetColSize(event.GetRowOrCol()));
    });
}

void SheetGrid::ShowActiveSheet() {
    const wxGridUpdateLocker noRedraw(this);
    const platform::CellRange used = m_workbook.UsedRange();
    m_sheet = new SheetTable(m_workbook);
    m_sheet->Reach({used.bottom, used.right});
    SetTable(m_sheet, true);
    for (int column = 0; column <= std::min(used.right, kFittedColumns); ++column) FitColumn(column);
    Scroll(0, 0);
    SetGridCursor(0, 0);
}

void SheetGrid::ShowAllContent() {
    const platform::CellRange used = m_workbook.UsedRange();
    if (m_sheet->Reach({used.bottom, used.right})) ClearSelection();
}

void SheetGrid::GoTo(platform::CellPosition cell) {
    m_sheet->Reach(cell);
    GoToCell(cell.row, cell.column);
    // Unlike the focus frame, a selection also shows while the find dialog has the keyboard.
    SelectBlock(cell.row, cell.column, cell.row, cell.column);
}

Selection SheetGrid::CurrentSelection() const {
    Selection selection{{}, {GetGridCursorRow(), GetGridCursorCol()}};
    for (const wxGridBlockCoords& block : GetSelectedBlocks()) {
        auto& area = selection.areas.emplace_back(platform::CellRange{
            block.GetTopRow(), block.GetLeftCol(), block.GetBottomRow(), block.GetRightCol()});
        if (area.Rows() == GetNumberRows()) area.bottom = platform::kSheetRows - 1;
        if (area.Columns() == GetNumberCols()) area.right = platform::kSheetColumns - 1;
    }
    if (selection.areas.empty())
        selection.areas.push_back(
            m_workbook.Look(selection.focus).merge.value_or(platform::CellRange::Of(selection.focus)));
    return selection;
}

void SheetGrid::FitColumn(int column) {
    wxClientDC dc(GetGridWindow());
    int pixels = kColumnPixels;
    for (int row = 0; row < kFittedRows; ++row) {
        const wxGridCellAttrPtr attr = GetCellAttrPtr(row, column);
        if (attr->HasSize() || m_workbook.IsEmpty({row, column})) continue;
        const auto renderer = attr->GetRendererPtr(this, row, column);
        pixels = std::max(pixels, renderer->GetBestSize(*this, *attr, dc, row, column).x);
    }
    SetColSize(column, std::max(std::min(pixels, kMaxFittedPixels), m_workbook.ColumnPixels(column)));
}

// A plain click moves the focus and selects nothing, so Ctrl+click would drop that first cell.
void SheetGrid::KeepFocusedCellSelected(wxGridEvent& click) {
    const wxGridCellCoords focus = GetGridCursorCoords();
    if (click.ControlDown() && !IsSelection() && focus != wxGridCellCoords(click.GetRow(), click.GetCol()))
        SelectBlock(focus, focus);
    click.Skip();
}

// An editor that loses the focus is closed a moment later, even if it lost it by closing. By then a barcode
// scanner is typing into the next cell, whose first characters would be lost.
void SheetGrid::KeepUpWithFastTyping(wxGridEditorCreatedEvent& created) {
    created.GetWindow()->GetEventHandler()->Bind(
        wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) { event.Skip(IsCellEditControlEnabled()); });
}

}  // namespace quickprint
