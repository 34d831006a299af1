// Undo and redo, by keeping a copy of the cells that each edit is about to change.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "platform/spreadsheet/engine.h"

namespace platform::engine {

class History {
public:
    struct Place {
        Sheet* sheet;
        CellPosition cell;
    };

    // Call before the areas change.
    void Record(Sheet* sheet, std::span<const CellRange> areas);

    std::optional<Place> Undo() { return Restore(m_undo, m_redo); }
    std::optional<Place> Redo() { return Restore(m_redo, m_undo); }

private:
    struct Step {
        Sheet* sheet;
        std::vector<CellRange> areas;
        std::vector<Region> contents;
    };

    static Step Capture(Sheet* sheet, std::span<const CellRange> areas);
    static std::optional<Place> Restore(std::deque<Step>& from, std::deque<Step>& to);

    std::deque<Step> m_undo;
    std::deque<Step> m_redo;
};

Region CopyCells(Sheet* sheet, const CellRange& area);
// Contents and formats, repeated as often as they fit into the area.
void PasteCells(const Region& cells, Sheet* sheet, const CellRange& area, int moreFlags = 0);

}  // namespace platform::engine
