#include "label/canvas.h"

#include <new>

#include "label/limits.h"

namespace vorlen {

std::optional<platform::Bitmap> MakeBitmap(Extent size) {
    if (size.width < 1 || size.height > kMaxSheetPixels / size.width) return std::nullopt;
    return platform::Bitmap::Create(static_cast<int>(size.width), static_cast<int>(size.height));
}

bool Canvas::Draw(const std::function<void(Painter&)>& drawing) const {
    if (m_size.width < 1 || m_size.height < 1) return false;
    platform::Pixel& corner = m_bitmap.Row(static_cast<int>(m_offset.height))[m_offset.width];
    const platform::Surface surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(&corner), CAIRO_FORMAT_ARGB32, static_cast<int>(m_size.width),
        static_cast<int>(m_size.height), m_bitmap.Stride()));
    Painter painter(platform::Context(cairo_create(surface.get())));
    if (cairo_status(painter.Context()) != CAIRO_STATUS_SUCCESS) return false;
    try {
        drawing(painter);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return cairo_status(painter.Context()) != CAIRO_STATUS_NO_MEMORY;
}

}  // namespace vorlen
