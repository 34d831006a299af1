// Changing the cells of a workbook, the clipboard, and undo.
#include <algorithm>

#include "platform/spreadsheet/cell_text.h"
#include "platform/spreadsheet/tabbed_text.h"
#include "platform/spreadsheet/workbook_state.h"

namespace platform {
namespace {

// One stray cell in a far corner makes "select all" seventeen billion cells.
bool FitsClipboard(const CellRange& area) {
    // The limit applies to the trimmed and widened block in Copy and to the area to fill in Paste.
    constexpr std::int64_t kMaxCells = 20'000'000;
    // The row count is widened first, so the product is formed in 64 bits; seventeen billion would
    // overflow an int.
    return std::int64_t{area.Rows()} * area.Columns() <= kMaxCells;
}

// Indexes count from 0, so the last row that fits is kSheetRows - 1.
bool FitsSheet(const CellRange& area) {
    return area.bottom < kSheetRows && area.right < kSheetColumns;
}

// Whole rows and columns end where the content does.
CellRange WithoutEmptyEnds(CellRange area, const Sheet* sheet) {
    // An area that stops short of both the last row and the last column is kept as it is, empty
    // cells included.
    if (area.bottom < kSheetRows - 1 && area.right < kSheetColumns - 1) return area;
    const CellRange used = engine::UsedRange(sheet);
    // The area keeps at least its first row: rows 9 to the last, with content ending at row 4,
    // become row 9 alone.
    if (area.bottom == kSheetRows - 1) area.bottom = std::max(area.top, used.bottom);
    if (area.right == kSheetColumns - 1) area.right = std::max(area.left, used.right);
    return area;
}

// A block is repeated over a target that holds it a whole number of times, and else pasted once.
CellRange PasteArea(const CellRange& target, int rows, int columns) {
    // A block of 2 by 1 fills a target of 6 by 3 nine times. A target of 5 by 3 leaves a
    // remainder, so the block lands once at its top left corner, as it does on a target smaller
    // than itself. Neither count may be 0, since both divide.
    if (target.Rows() % rows == 0 && target.Columns() % columns == 0) return target;
    return {target.top, target.left, target.top + rows - 1, target.left + columns - 1};
}

// Grows the area until it cuts through no merged cell. Paste compares the result with what it
// passed in to learn whether a merged cell would be cut.
CellRange WithWholeMergedCells(const Sheet* sheet, const CellRange& area) {
    GnmRange range = engine::ToEngine(area);
    gnm_sheet_merge_find_bounding_box(sheet, &range);
    return engine::FromEngine(range);
}

}  // namespace

// Works in two passes: every area is checked before the first one changes, so a refusal leaves the
// sheet and the history as they were.
template <typename Change>
WorkbookResult Workbook::State::Edit(std::span<const CellRange> areas, Change change) {
    const engine::Scope scope;
    std::vector<CellRange> touched;
    for (const CellRange& area : areas) {
        if (!FitsSheet(area)) return WorkbookResult::OutsideSheet;
        // The widened area serves the array check and the history; `change` later gets the area as
        // the caller gave it.
        touched.push_back(WithWholeMergedCells(ActiveSheet(), area));
        const GnmRange range = engine::ToEngine(touched.back());
        if (sheet_range_splits_array(ActiveSheet(), &range, nullptr, nullptr, ""))
            return WorkbookResult::SplitsCells;
    }
    // This has to come before the changes, while the cells still hold what undo must bring back.
    history.Record(ActiveSheet(), touched);
    for (const CellRange& area : areas) change(ActiveSheet(), area);
    workbook_recalc(book.get());
    return WorkbookResult::Done;
}

// Without a place there was nothing to undo or redo, and nothing is recalculated. Otherwise the
// place's sheet becomes the active one, because the returned cell does not say which sheet it is
// on.
std::optional<CellPosition> Workbook::State::Revisit(std::optional<engine::History::Place> place) {
    if (!place) return std::nullopt;
    workbook_recalc(book.get());
    wb_view_sheet_focus(view.get(), place->sheet);
    return place->cell;
}

// Bypasses Edit: no undo step is recorded, workbook_recalc is not called, and a cell outside the
// sheet is ignored without a result. The text is stored as a string, so "=A1" does not become a
// formula.
void Workbook::SetText(CellPosition cell, std::string_view text) {
    const engine::Scope scope;
    if (!FitsSheet(CellRange::Of(cell))) return;
    GnmCell* target = sheet_cell_fetch(m_state->ActiveSheet(), cell.column, cell.row);
    sheet_cell_set_value(
        target, text.empty() ? value_new_empty() : value_new_string(engine::ValidUtf8(text).c_str()));
}

WorkbookResult Workbook::Enter(CellPosition cell, std::string_view typed) {
    const CellRange areas[] = {CellRange::Of(cell)};
    return m_state->Edit(areas, [&](Sheet* sheet, const CellRange& area) {
        engine::EnterText(sheet, area.Corner(), engine::ValidUtf8(typed));
    });
}

// Removes values and formulas but not formats, as CLEAR_VALUES is the only content flag given.
WorkbookResult Workbook::Clear(std::span<const CellRange> areas) {
    return m_state->Edit(areas, [](Sheet* sheet, const CellRange& area) {
        engine::SkipLayout(sheet, area);
        sheet_clear_region(sheet, area.left, area.top, area.right, area.bottom,
                           static_cast<SheetClearFlags>(CLEAR_VALUES | CLEAR_RECALC_DEPS), nullptr);
    });
}

WorkbookResult Workbook::SetNumberFormat(std::span<const CellRange> areas, const std::string& code) {
    return m_state->Edit(areas, [&](Sheet* sheet, const CellRange& area) {
        // The style has nothing but its number format set, so fonts, colours and borders stay.
        // Applying it takes over the reference, which is why each area gets a style of its own.
        GnmStyle* style = gnm_style_new();
        gnm_style_set_format_text(style, code.c_str());
        const GnmRange range = engine::ToEngine(area);
        sheet_style_apply_range(sheet, &range, style);
    });
}

std::optional<std::string> Workbook::Copy(const CellRange& area) {
    const engine::Scope scope;
    // Trimming comes before the size check, so that "select all" on a small sheet can still be
    // copied.
    const CellRange block =
        WithWholeMergedCells(m_state->ActiveSheet(), WithoutEmptyEnds(area, m_state->ActiveSheet()));
    if (!FitsClipboard(block)) return std::nullopt;
    std::string text;
    for (int row = block.top; row <= block.bottom; ++row) {
        for (int column = block.left; column <= block.right; ++column) {
            AppendTabbedCell(text, DisplayText({row, column}));
            // The last row ends with a line break too.
            text += column < block.right ? '\t' : '\n';
        }
    }
    // Text and cells are kept together so that Paste can recognise its own copy. Replacing the
    // whole record also sets `cut` back to false after an earlier Cut.
    m_state->copied = {text, engine::CopyCells(m_state->ActiveSheet(), block)};
    return text;
}

WorkbookResult Workbook::Cut(const CellRange& area, std::string& text) {
    auto copied = Copy(area);
    if (!copied) return WorkbookResult::TooManyCells;
    text = *std::move(copied);
    const WorkbookResult result = Clear({&area, 1});
    // If Clear refuses, say because of an array formula, the cells are still copied, but pasting
    // them then counts as a copy and not as a move.
    m_state->copied.cut = result == WorkbookResult::Done;
    return result;
}

WorkbookResult Workbook::Paste(const CellRange& target, std::string_view text) {
    const State::Copied& copied = m_state->copied;
    // Once another program has put different text on the clipboard, the comparison fails and the
    // text is pasted instead of the kept cells.
    const bool ownCells = copied.cells && text == copied.text;
    const auto texts = ParseTabbedText(ownCells ? "" : engine::ValidUtf8(text));
    int rows = ownCells ? copied.cells->rows : static_cast<int>(texts.size());
    int columns = ownCells ? copied.cells->cols : 0;
    // The longest line sets the width: lines of 2 and 1 cells make a block of 2 by 2.
    for (const auto& row : texts) columns = std::max(columns, static_cast<int>(row.size()));
    // PasteArea divides by `rows`, so an empty block has to end here.
    if (rows == 0) return WorkbookResult::Done;

    const CellRange areas[] = {PasteArea(WithoutEmptyEnds(target, m_state->ActiveSheet()), rows, columns)};
    if (!FitsClipboard(areas[0])) return WorkbookResult::TooManyCells;
    // An area beyond the sheet skips this test and is left to Edit, which answers OutsideSheet.
    if (FitsSheet(areas[0]) && WithWholeMergedCells(m_state->ActiveSheet(), areas[0]) != areas[0])
        return WorkbookResult::SplitsCells;
    return m_state->Edit(areas, [&](Sheet* sheet, const CellRange& area) {
        // A formula that moves goes on referring to the same cells; a copy of it does not.
        if (ownCells)
            return engine::PasteCells(copied.cells, sheet, area, copied.cut ? PASTE_EXPR_LOCAL_RELOCATE : 0);
        for (int row = 0; row < area.Rows(); ++row) {
            const auto& line = texts[row % rows];
            for (int column = 0; column < area.Columns(); ++column) {
                const std::size_t index = column % columns;
                engine::EnterText(sheet, {area.top + row, area.left + column},
                                  index < line.size() ? line[index] : "");
            }
        }
    });
}

// The scope spans both steps: the history puts the cells back, then Revisit recalculates and shows
// their sheet.
std::optional<CellPosition> Workbook::Undo() {
    const engine::Scope scope;
    return m_state->Revisit(m_state->history.Undo());
}

std::optional<CellPosition> Workbook::Redo() {
    const engine::Scope scope;
    return m_state->Revisit(m_state->history.Redo());
}

}  // namespace platform
