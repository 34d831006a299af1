// A spreadsheet without a window: sheets of cells, Excel files in and out, and editing with undo.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/spreadsheet/cells.h"

namespace platform {

// After anything but Done, the workbook and the file are as they were.
enum class WorkbookResult {
    Done,
    Unreadable,  // the file cannot be opened
    Damaged,     // not a workbook, or not a whole one
    Protected,   // it needs a password
    TooLarge,
    Unwritable,
    TooLargeForXls,
    SplitsCells,  // the edit would change a part of an array formula or of a merged cell
    OutsideSheet,
    TooManyCells,  // for the clipboard
};

// Texts are UTF-8, and cells are those of the active sheet. The first workbook starts the engine,
// which belongs to that thread from then on.
class Workbook {
public:
    Workbook();  // one empty sheet
    ~Workbook();

    // Replaces the whole workbook, with its undo history, by an .xls or .xlsx file.
    [[nodiscard]] WorkbookResult Load(const std::filesystem::path& file);
    // Writes .xls when the name ends so, and .xlsx otherwise.
    [[nodiscard]] WorkbookResult Save(const std::filesystem::path& file) const;

    // Hidden sheets are kept for formulas and for saving, but not counted here.
    std::vector<std::string> SheetNames() const;
    int ActiveSheet() const;
    void ActivateSheet(int index);

    // What a column of any width would show.
    std::string DisplayText(CellPosition cell) const;
    // What one would type to get the cell's content.
    std::string EditText(CellPosition cell) const;
    std::string NumberFormat(CellPosition cell) const;
    // What the cell would show under another number format; nothing if the code is not valid.
    std::optional<std::string> PreviewFormat(CellPosition cell, const std::string& code) const;
    CellLook Look(CellPosition cell) const;
    bool IsEmpty(CellPosition cell) const;

    // From the first cell to the last row and column with content. Visits every cell.
    CellRange UsedRange() const;
    // The next cell that shows `text` in any letter case, going round at the end of the sheet.
    std::optional<CellPosition> Find(std::string_view text, CellPosition after) const;

    int ColumnPixels(int column) const;
    void SetColumnPixels(int column, int pixels);

    // Stores the text as it stands, never as a number or a formula, and outside the undo history.
    void SetText(CellPosition cell, std::string_view text);

    // Each of these is one step of the undo history.
    [[nodiscard]] WorkbookResult Enter(CellPosition cell, std::string_view typed);
    [[nodiscard]] WorkbookResult Clear(std::span<const CellRange> areas);
    [[nodiscard]] WorkbookResult SetNumberFormat(std::span<const CellRange> areas, const std::string& code);

    // Both give the text for the clipboard. When Paste gets that very text back, it brings the
    // formulas and formats along; any other text is entered as if typed.
    std::optional<std::string> Copy(const CellRange& area);  // Nothing for too many cells.
    [[nodiscard]] WorkbookResult Cut(const CellRange& area, std::string& text);
    [[nodiscard]] WorkbookResult Paste(const CellRange& target, std::string_view text);

    // Both activate the sheet of the step and give its first cell, or nothing without a step.
    std::optional<CellPosition> Undo();
    std::optional<CellPosition> Redo();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace platform
