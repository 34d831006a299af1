/*
 * Converts a custom paper to a printer's dots, and paints a page's picture through cairo. The
 * picture is handed over in tiles under one shared placement, so they join up as a whole. The
 * context gets its earlier state back at the end.
 */
#include "platform/printing/page.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A long banner has more rows than one cairo surface can.
constexpr int kTileSide = 16384;

constexpr double kTenthsPerInch = 254;

// The surface borrows the bitmap's pixels, so the picture must outlive it. The stride stays that
// of the whole picture, since a tile's rows lie that far apart.
Surface Tile(const Bitmap& picture, int left, int top) {
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(&picture.Row(top)[left]));
    return Surface(cairo_image_surface_create_for_data(
        pixels, CAIRO_FORMAT_RGB24, std::min(kTileSide, picture.Width() - left),
        std::min(kTileSide, picture.Height() - top), picture.Stride()));
}

}  // namespace

Size CustomPaper::DotsAt(Size resolution) const {
    // Otherwise the length is rounded to the nearest dot: 1000 tenths at 203 dpi give 799.2, so
    // 799.
    if (resolution == Size{dpi, dpi}) return dots;
    const auto convert = [](int length, int perInch) {
        return static_cast<int>(std::lround(length / kTenthsPerInch * perInch));
    };
    return {convert(tenths.width, resolution.width), convert(tenths.height, resolution.height)};
}

void Page::Paint(cairo_t* context) const {
    // Enlarged bars keep their sharp edges; reduced, a thin line must not fall between two samples.
    const bool reduced = std::hypot(placement.xx, placement.yx) < 1;

    cairo_save(context);
    cairo_transform(context, &placement);
    for (int top = 0; top < picture.Height(); top += kTileSide) {
        for (int left = 0; left < picture.Width(); left += kTileSide) {
            cairo_set_source_surface(context, Tile(picture, left, top).get(), left, top);
            // The filter belongs to the pattern just set, so each tile needs it anew.
            cairo_pattern_set_filter(cairo_get_source(context),
                                     reduced ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
            cairo_paint(context);
        }
    }
    cairo_restore(context);
}

}  // namespace platform
