/*
 * Two stacks of cell copies serve undo and redo through one routine: restoring a step from one
 * stack first captures the same areas, as they stand now, onto the other. Recording a new edit
 * drops the redo steps, which would otherwise overwrite it with older cells. Steps refer to sheets
 * by plain pointer, so a sheet has to outlive its steps.
 */
#include "platform/spreadsheet/history.h"

namespace platform::engine {
namespace {

// As many as Excel keeps.
constexpr std::size_t kMaxSteps = 100;

}  // namespace

void History::Record(Sheet* sheet, std::span<const CellRange> areas) {
    // A step without areas would break Restore, which takes the first area for the place to show.
    if (areas.empty()) return;
    m_redo.clear();
    m_undo.push_back(Capture(sheet, areas));
    if (m_undo.size() > kMaxSteps) m_undo.pop_front();
}

History::Step History::Capture(Sheet* sheet, std::span<const CellRange> areas) {
    Step step{sheet, {areas.begin(), areas.end()}, {}};
    for (const CellRange& area : areas) step.contents.push_back(CopyCells(sheet, area));
    return step;
}

std::optional<History::Place> History::Restore(std::deque<Step>& from, std::deque<Step>& to) {
    if (from.empty()) return std::nullopt;
    const Step step = std::move(from.back());
    from.pop_back();
    // This has to precede the pasting, which overwrites the very cells that the opposite direction
    // will need.
    to.push_back(Capture(step.sheet, step.areas));
    for (std::size_t i = 0; i < step.areas.size(); ++i)
        PasteCells(step.contents[i], step.sheet, step.areas[i]);
    return Place{step.sheet, step.areas.front().Corner()};
}

Region CopyCells(Sheet* sheet, const CellRange& area) {
    const GnmRange range = ToEngine(area);
    return Region(clipboard_copy_range(sheet, &range));
}

void PasteCells(const Region& cells, Sheet* sheet, const CellRange& area, int moreFlags) {
    // The engine's own recalculation would also lay out every cell.
    const int flags = PASTE_CONTENTS | PASTE_FORMATS | PASTE_NO_RECALC | moreFlags;
    const GnmPasteTarget target{sheet, ToEngine(area), static_cast<GnmPasteFlags>(flags)};
    SkipLayout(sheet, area);
    clipboard_paste_region(cells.get(), &target, nullptr);
    // PASTE_NO_RECALC leaves this to the caller; without it, formulas that depend on the area
    // would keep old results.
    sheet_region_queue_recalc(sheet, &target.range);
}

}  // namespace platform::engine
