#include "platform/printing/halftone.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// A turned or scaled page is painted in bands: a whole one can take hundreds of megabytes.
constexpr int kBandRows = 128;

// Bayer's ordered dither. A dot is inked when its grey is below the threshold; all of them lie between 2 and
// 254.
constexpr auto kThresholds = [] {
    std::array<std::array<int, 8>, 8> thresholds{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            int rank = 0;
            for (int bit = 0; bit < 3; ++bit) rank = rank << 2 | ((x ^ y) >> bit & 1) << 1 | (y >> bit & 1);
            thresholds[y][x] = 4 * rank + 2;
        }
    }
    return thresholds;
}();

std::uint8_t PackByte(std::span<const Pixel> pixels, int y) {
    unsigned bits = 0;
    for (std::size_t x = 0; x < pixels.size(); ++x) {
        const int grey = (77 * Red(pixels[x]) + 150 * Green(pixels[x]) + 29 * Blue(pixels[x])) >> 8;
        bits |= static_cast<unsigned>(grey < kThresholds[y % 8][x]) << (7 - x);
    }
    return static_cast<std::uint8_t>(bits);
}

// `bytes` starts out blank, as most of a label stays.
void PackRow(std::span<const Pixel> pixels, int y, std::uint8_t* bytes) {
    for (; pixels.size() >= 8; pixels = pixels.subspan(8), ++bytes) {
        Pixel common = kWhite;
        for (const Pixel pixel : pixels.first<8>()) common &= pixel;
        if (common != kWhite) *bytes = PackByte(pixels.first<8>(), y);
    }
    if (!pixels.empty()) *bytes = PackByte(pixels, y);
}

// Rows of `source` become the rows from `top` on, as far as they fit.
void PackRows(const Bitmap& source, int top, Size area, Bytes& dots) {
    const int width = std::min(source.Width(), area.width);
    for (int y = top; y < std::min(top + source.Height(), area.height); ++y)
        PackRow(source.Row(y - top).first(width), y, &dots[static_cast<std::size_t>(y) * BytesPerRow(area)]);
}

bool IsIdentity(const cairo_matrix_t& matrix) {
    return matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 && matrix.yx == 0 && matrix.x0 == 0 &&
           matrix.y0 == 0;
}

}  // namespace

std::optional<Bytes> Halftone(const Page& page, Size area) {
    Bytes dots(static_cast<std::size_t>(BytesPerRow(area)) * area.height);
    if (IsIdentity(page.placement)) {
        PackRows(page.picture, 0, area, dots);
        return dots;
    }

    std::optional<Bitmap> band = Bitmap::Create(area.width, kBandRows);
    if (!band) return std::nullopt;
    for (int top = 0; top < area.height; top += kBandRows) {
        band->Fill(kWhite);
        const Surface surface = band->MakeSurface();
        if (!surface) return std::nullopt;
        const Context context(cairo_create(surface.get()));
        cairo_translate(context.get(), 0, -top);
        page.Paint(context.get());
        if (cairo_status(context.get())) return std::nullopt;
        PackRows(*band, top, area, dots);
    }
    return dots;
}

}  // namespace platform
