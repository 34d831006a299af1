// Places on a sheet, counted from 0, and the look of a cell.
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>

namespace platform {

// The size of an .xlsx sheet. Every sheet has it, whatever file it came from.
constexpr int kSheetRows = 1'048'576;
constexpr int kSheetColumns = 16'384;

// Ordered as a sheet is read: row by row.
struct CellPosition {
    int row = 0;
    int column = 0;

    auto operator<=>(const CellPosition&) const = default;
};

// All four edges belong to the range.
struct CellRange {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    static CellRange Of(CellPosition cell) { return {cell.row, cell.column, cell.row, cell.column}; }

    CellPosition Corner() const { return {top, left}; }
    int Rows() const { return bottom - top + 1; }
    int Columns() const { return right - left + 1; }

    CellRange Union(const CellRange& other) const {
        return {std::min(top, other.top), std::min(left, other.left), std::max(bottom, other.bottom),
                std::max(right, other.right)};
    }

    bool operator==(const CellRange&) const = default;
};

enum class CellAlignment { Left, Centre, Right };

struct CellLook {
    CellAlignment alignment = CellAlignment::Left;
    bool bold = false;
    bool italic = false;
    std::uint32_t textColour = 0;       // 0xBBGGRR
    std::optional<std::uint32_t> fill;  // 0xBBGGRR
    std::optional<CellRange> merge;     // the merged cell that this one is a part of
};

}  // namespace platform
