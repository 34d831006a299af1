#pragma once

#include "paths/painter.h"

// The box around what filling the path would cover, as cairo measures it.
inline PathLib::Rect InkOf(const PathLib::PathData& path) {
    auto bitmap = platform::Bitmap::Create(1, 1).value();
    Painter painter = Painter::Over(bitmap).value();
    painter.AddPath(path);
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(painter.Context(), &left, &top, &right, &bottom);
    return {left + 0.5, top + 0.5, right - left, bottom - top};
}
