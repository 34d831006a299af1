/*
 * Runs drawing callbacks with cairo on the part of a bitmap that belongs to one label. Draw()
 * paints straight into the bitmap's memory, while Reach() runs the same callback on a recording
 * surface to learn which pixels it may touch. Both go through DrawOn(), which turns a lack of
 * memory into false.
 */
#include "label/canvas.h"

#include <algorithm>
#include <new>

#include "label/limits.h"

namespace vorlen {
namespace {

bool DrawOn(cairo_surface_t* surface, const Drawing& drawing, const std::optional<Area>& within = {}) {
    Painter painter(platform::Context(cairo_create(surface)));
    // cairo_create never returns null; a failure shows only in the status.
    if (cairo_status(painter.Context()) != CAIRO_STATUS_SUCCESS) return false;
    if (within) {
        cairo_rectangle(painter.Context(), within->x, within->y, within->width, within->height);
        cairo_clip(painter.Context());
    }
    try {
        drawing(painter);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Only a lack of memory counts as failure. After any other cairo error the drawing is kept as
    // far as it got.
    return cairo_status(painter.Context()) != CAIRO_STATUS_NO_MEMORY;
}

}  // namespace

std::optional<platform::Bitmap> MakeBitmap(Extent size, platform::Pixel fill) {
    // Dividing avoids an overflow of width * height, and the test of the width before it rules out
    // a division by zero.
    if (size.width < 1 || size.height > kMaxSheetPixels / size.width) return std::nullopt;
    return platform::Bitmap::Create(static_cast<int>(size.width), static_cast<int>(size.height), fill);
}

bool Canvas::Draw(const Drawing& drawing) const {
    const Area whole{0, 0, static_cast<int>(m_size.width), static_cast<int>(m_size.height)};
    if (whole.width < 1 || whole.height < 1) return false;
    // The surface starts at the label's first pixel but keeps the stride of the whole bitmap, so
    // drawings use the label's own coordinates.
    const platform::Surface surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(Row(whole, 0).data()), CAIRO_FORMAT_ARGB32, whole.width,
        whole.height, m_bitmap.Stride()));
    return DrawOn(surface.get(), drawing, m_within);
}

Area Canvas::Reach(const Drawing& drawing) const {
    const cairo_rectangle_t whole{0, 0, static_cast<double>(m_size.width),
                                  static_cast<double>(m_size.height)};
    const platform::Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &whole));
    // Stays the whole canvas when the recording fails, which is too large but never too small.
    cairo_rectangle_t ink = whole;
    if (DrawOn(recording.get(), drawing)) {
        cairo_recording_surface_ink_extents(recording.get(), &ink.x, &ink.y, &ink.width, &ink.height);
    }
    const auto within = [](double value, double side) {
        return static_cast<int>(std::clamp(value, 0.0, side));
    };
    const int left = within(ink.x, whole.width);
    const int top = within(ink.y, whole.height);
    // Sizes come from the clamped edges: ink from -5 with a width of 20 gives left 0 and width 15.
    return {left, top, within(ink.x + ink.width, whole.width) - left,
            within(ink.y + ink.height, whole.height) - top};
}

std::span<platform::Pixel> Canvas::Row(const Area& area, int y) const {
    return m_bitmap.Row(static_cast<int>(m_offset.height) + area.y + y)
        .subspan(m_offset.width + area.x, area.width);
}

}  // namespace vorlen
