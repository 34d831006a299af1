#pragma once

#include <vector>

#include "platform/spreadsheet/cells.h"

namespace quickprint {

// What the user has selected. A whole column reaches to the last row that a sheet can have.
struct Selection {
    std::vector<platform::CellRange> areas;  // in the order they were selected; at least one
    platform::CellPosition focus;

    platform::CellRange Bounds() const {
        auto bounds = platform::CellRange::Of(focus);
        for (const auto& area : areas) bounds = bounds.Union(area);
        return bounds;
    }
};

}  // namespace quickprint
