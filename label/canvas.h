#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "paths/painter.h"

namespace vorlen {

struct Extent {
    std::int64_t width = 0;
    std::int64_t height = 0;

    bool operator==(const Extent&) const = default;
};

// Transparent, or every pixel `fill`. Nothing when it is empty, beyond kMaxSheetPixels, or memory is short.
std::optional<platform::Bitmap> MakeBitmap(Extent size, platform::Pixel fill = 0);

using Drawing = std::function<void(Painter&)>;
using Area = cairo_rectangle_int_t;

// The part of a bitmap that one label covers. Nothing is drawn outside it, nor outside `within`, a part of
// the label, when that is given.
class Canvas {
public:
    Canvas(platform::Bitmap& bitmap, Extent offset, Extent size, std::optional<Area> within = std::nullopt)
        : m_bitmap(bitmap), m_offset(offset), m_size(size), m_within(within) {}

    // cairo's errors are permanent and spread to the surface, so every drawing gets a surface and a painter
    // of its own: a bad one cannot affect the next. False when memory ran out or cairo refuses the canvas's
    // size.
    bool Draw(const Drawing& drawing) const;

    // Pixels that the drawing is sure to stay within. It is run to find out, but draws nothing.
    Area Reach(const Drawing& drawing) const;

    // Row `y` of the area, counted from its top.
    std::span<platform::Pixel> Row(const Area& area, int y) const;

private:
    platform::Bitmap& m_bitmap;
    Extent m_offset;
    Extent m_size;
    std::optional<Area> m_within;
};

}  // namespace vorlen
