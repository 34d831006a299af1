/*
 * Sizes the printer's paper for a sheet and builds the matrix that carries sheet pixels to printer
 * dots. A rotation of 90 or 270 swaps width and height for the paper and for the fit alike, so
 * both match the turned sheet.
 */
#include "label/printing/placement.h"

#include <algorithm>

#include "label/limits.h"

namespace vorlen {
namespace {

using platform::Size;

// What drivers can be told.
constexpr std::int64_t kMaxPaperTenths = 32767;

Size Turned(Size size, int rotation) {
    return rotation == 90 || rotation == 270 ? Size{size.height, size.width} : size;
}

std::optional<Size> Within(Extent extent, std::int64_t limit) {
    // Compared in 64 bits before the casts; both limits fit an int, so no large size is cut off.
    if (std::max(extent.width, extent.height) > limit) return std::nullopt;
    return Size{static_cast<int>(extent.width), static_cast<int>(extent.height)};
}

}  // namespace

std::optional<platform::CustomPaper> MakePrinterPaper(const KPaper& paper) {
    const std::optional<Size> tenths = Within(paper.SheetTenths(), kMaxPaperTenths);
    const std::optional<Size> pixels = Within(paper.SheetPixels(), kMaxSheetPixels);
    if (!tenths || !pixels) return std::nullopt;
    return platform::CustomPaper{Turned(*tenths, paper.Rotation()), Turned(*pixels, paper.Rotation()),
                                 paper.Dpi()};
}

// Written out, because the cosine of a right angle does not come out as 0.
cairo_matrix_t PlaceSheet(Size sheet, int rotation) {
    const double width = sheet.width, height = sheet.height;
    switch (rotation) {
        // Sends (x, y) to (height - y, x). On a 300 by 200 sheet the top left corner lands at
        // (200, 0) and the bottom left at (0, 0).
        case 90: return {0, 1, -1, 0, height, 0};
        case 180: return {-1, 0, 0, -1, width, height};
        case 270: return {0, -1, 1, 0, 0, width};
        default: return {1, 0, 0, 1, 0, 0};
    }
}

cairo_matrix_t AdaptSheet(Size sheet, int rotation, Size area) {
    const Size turned = Turned(sheet, rotation);
    const float width = turned.width, height = turned.height;
    // The tighter direction decides: a turned sheet of 200 by 300 in an area of 400 by 900 is
    // doubled, and the 300 dots left over in height are split into 150 above and below.
    const float scale = std::min(area.width / width, area.height / height);
    const cairo_matrix_t fit = {
        scale, 0, 0, scale, (area.width - width * scale) / 2, (area.height - height * scale) / 2};

    cairo_matrix_t placement = PlaceSheet(sheet, rotation);
    // cairo applies the first matrix first: the fit is measured on the turned sheet, so it has to
    // follow the turn.
    cairo_matrix_multiply(&placement, &placement, &fit);
    return placement;
}

}  // namespace vorlen
