#include "platform/printing/halftone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// A turned or scaled page is painted in bands: a whole one can take hundreds of megabytes.
constexpr int kBandRows = 128;

// The width of the tiles in which a turned picture is copied.
constexpr int kTileDots = 16;

// Bayer's ordered dither. A dot is inked when its grey is below the threshold; they run from 2 to 254.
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

// A step this steep between neighbours is an edge, not a shade.
constexpr int kEdgeContrast = 120;

int Grey(Pixel pixel) {
    return (77 * Red(pixel) + 150 * Green(pixel) + 29 * Blue(pixel)) >> 8;
}

// One row of the page, with its neighbours.
struct Row {
    std::span<const Pixel> above, pixels, below;
    const std::array<int, 8>& thresholds;

    bool IsInked(std::size_t x) const {
        if (pixels[x] == kWhite || pixels[x] == kBlack) return pixels[x] == kBlack;
        const int grey = Grey(pixels[x]);
        const int left = Grey(pixels[x > 0 ? x - 1 : x]),
                  right = Grey(pixels[std::min(x + 1, pixels.size() - 1)]);
        const int up = Grey(above[x]), down = Grey(below[x]);
        const auto [darkest, lightest] = std::minmax({grey, left, right, up, down});
        if (lightest - darkest < kEdgeContrast) return grey < thresholds[x % 8];

        // A pattern would fray the smoothed edge of a letter or a rule. The lean keeps the width of a rule
        // that has half a dot on each side: one half is inked, and the other is not.
        const int lean = (left + up - right - down) / 64;
        return 2 * grey < darkest + lightest + lean;
    }

    std::uint8_t PackByte(std::size_t start, std::size_t count) const {
        unsigned bits = 0;
        for (std::size_t i = 0; i < count; ++i) bits |= static_cast<unsigned>(IsInked(start + i)) << (7 - i);
        return static_cast<std::uint8_t>(bits);
    }

    // `bytes` start out blank, as most of a label stays.
    void Pack(std::uint8_t* bytes) const {
        std::size_t x = 0;
        for (; x + 8 <= pixels.size(); x += 8) {
#if defined(__SSE2__)
            // Most groups that are not white are black and white alone, as barcodes are. The groups' halves
            // are reversed, so that the first dot comes out in the highest bit.
            const auto load = [&](std::size_t at) {
                const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&pixels[at]));
                return _mm_shuffle_epi32(four, _MM_SHUFFLE(0, 1, 2, 3));
            };
            const __m128i first = load(x), second = load(x + 4);
            const auto mask = [&](Pixel pixel) {
                const __m128i all = _mm_set1_epi32(static_cast<int>(pixel));
                return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(second, all))) |
                       _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(first, all))) << 4;
            };
            const int white = mask(kWhite);
            if (white == 0xFF) continue;
            const int black = mask(kBlack);
            bytes[x / 8] = (white | black) == 0xFF ? static_cast<std::uint8_t>(black) : PackByte(x, 8);
#else
            Pixel common = kWhite;
            for (const Pixel pixel : pixels.subspan(x).first<8>()) common &= pixel;
            if (common != kWhite) bytes[x / 8] = PackByte(x, 8);
#endif
        }
        if (x < pixels.size()) bytes[x / 8] = PackByte(x, pixels.size() - x);
    }
};

// The page's rows from `top` up to `bottom`, as far as they fit. `source` begins at row `sourceTop`.
void PackRows(const Bitmap& source, int sourceTop, int top, int bottom, Size area, Bytes& dots) {
    const auto pixels = [&](int y) {
        return source.Row(std::clamp(y - sourceTop, 0, source.Height() - 1))
            .first(std::min(source.Width(), area.width));
    };
    for (int y = top; y < std::min(bottom, area.height); ++y) {
        const Row row = {pixels(y - 1), pixels(y), pixels(y + 1), kThresholds[y % 8]};
        row.Pack(&dots[static_cast<std::size_t>(y) * BytesPerRow(area)]);
    }
}

bool IsIdentity(const cairo_matrix_t& matrix) {
    return matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 && matrix.yx == 0 && matrix.x0 == 0 &&
           matrix.y0 == 0;
}

// Turned by right angles or mirrored, and moved by whole dots: each dot is then one pixel of the picture.
bool IsDotForPixel(const cairo_matrix_t& matrix) {
    const auto unit = [](double value) { return value == 0 || value == 1 || value == -1; };
    // A shear has a unit determinant too, but moves the dots of a row apart.
    const bool turnOrMirror = (matrix.xy == 0 && matrix.yx == 0) || (matrix.xx == 0 && matrix.yy == 0);
    return turnOrMirror && unit(matrix.xx) && unit(matrix.xy) && unit(matrix.yx) && unit(matrix.yy) &&
           std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) == 1 &&
           matrix.x0 == std::floor(matrix.x0) && matrix.y0 == std::floor(matrix.y0);
}

// The dots from `first` on, of the `count` that a line of dots crosses from `start` by `step`, that fall
// within `side`.
std::pair<int, int> Within(int start, int step, int side, int count) {
    if (step == 0) return start >= 0 && start < side ? std::pair{0, count} : std::pair{0, 0};
    const int first = step > 0 ? -start : start - side + 1;
    const int end = step > 0 ? side - start : start + 1;
    return {std::clamp(first, 0, count), std::clamp(end, 0, count)};
}

// `count` dots from pixels that lie `step` apart. The pixels' alpha is ignored, as painting an opaque
// picture does.
void CopyPixels(const Pixel* pixels, std::ptrdiff_t step, Pixel* dots, int count) {
    int i = 0;
#if defined(__SSE2__)
    if (step == 1 || step == -1) {
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(kBlack));
        for (; i + 4 <= count; i += 4, pixels += 4 * step) {
            __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(step > 0 ? pixels : pixels - 3));
            if (step < 0) four = _mm_shuffle_epi32(four, _MM_SHUFFLE(0, 1, 2, 3));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dots + i), _mm_or_si128(four, opaque));
        }
    }
#endif
    for (; i < count; ++i, pixels += step) dots[i] = *pixels | kBlack;
}

#if defined(__SSE2__)
// Four rows of four dots, `rowStride` apart from `dots` on, that run across four columns of the picture. Each
// column's four pixels are read at once, from `pixels` on, and the square is turned over its diagonal. `step`
// leads from one column to the next, and the rows follow one another along the picture's rows by `rowStep`,
// 1 or -1.
void CopySquare(const Pixel* pixels, std::ptrdiff_t step, int rowStep, Pixel* dots,
                std::ptrdiff_t rowStride) {
    const Pixel* start = rowStep > 0 ? pixels : pixels - 3;
    const auto load = [&](int column) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(start + column * step));
    };
    const __m128i column0 = load(0), column1 = load(1), column2 = load(2), column3 = load(3);
    const __m128i low01 = _mm_unpacklo_epi32(column0, column1), low23 = _mm_unpacklo_epi32(column2, column3),
                  high01 = _mm_unpackhi_epi32(column0, column1),
                  high23 = _mm_unpackhi_epi32(column2, column3);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kBlack));
    const auto store = [&](int row, __m128i four) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dots + (rowStep > 0 ? row : 3 - row) * rowStride),
                         _mm_or_si128(four, opaque));
    };
    store(0, _mm_unpacklo_epi64(low01, low23));
    store(1, _mm_unpackhi_epi64(low01, low23));
    store(2, _mm_unpacklo_epi64(high01, high23));
    store(3, _mm_unpackhi_epi64(high01, high23));
}
#endif

// What painting such a page gives, without cairo: it samples every dot apart, which costs as much again as
// the rest of the print. A turned picture is copied in tiles as wide as a few dots and as high as the band,
// whose pixels stay in the processor's cache: read a row of dots at a time, each dot would come from a row,
// and a page of memory, of its own.
void CopyDotForPixel(const Page& page, Bitmap& band, int bandTop) {
    cairo_matrix_t toPicture = page.placement;
    cairo_matrix_invert(&toPicture);
    const Bitmap& picture = page.picture;
    const int stepX = static_cast<int>(toPicture.xx), stepY = static_cast<int>(toPicture.yx);
    const std::ptrdiff_t step = static_cast<std::ptrdiff_t>(stepY) * picture.Width() + stepX;
    const int width = band.Width(), rows = band.Height();

    // The dots of a row from `begin` up to `end` come from the picture, from the pixel `first` on.
    struct Run {
        Pixel* dots = nullptr;
        const Pixel* first = nullptr;
        int begin = 0, end = 0;

        void Copy(int from, int to, std::ptrdiff_t step) const {
            from = std::max(from, begin), to = std::min(to, end);
            if (from < to) CopyPixels(first + (from - begin) * step, step, dots + from, to - from);
        }
    };
    std::array<Run, kBandRows + 2> runs;
    for (int row = 0; row < rows; ++row) {
        double startX = 0.5, startY = bandTop + row + 0.5;
        cairo_matrix_transform_point(&toPicture, &startX, &startY);
        const int x = static_cast<int>(std::floor(startX)), y = static_cast<int>(std::floor(startY));
        const auto [firstX, endX] = Within(x, stepX, picture.Width(), width);
        const auto [firstY, endY] = Within(y, stepY, picture.Height(), width);
        const int first = std::max(firstX, firstY), end = std::max(first, std::min(endX, endY));

        Run& run = runs[row];
        run.dots = band.Row(row).data();
        std::fill(run.dots, run.dots + first, kWhite);
        std::fill(run.dots + end, run.dots + width, kWhite);
        if (first < end) run = {run.dots, &picture.Row(y + first * stepY)[x + first * stepX], first, end};
    }
    // Turned by a right angle, each row of dots runs down a column of the picture, and the next row down the
    // next column. Other rows run along the picture's rows, and are copied whole.
    const bool turned = stepX == 0 && toPicture.yy == 0;
    const int tileDots = turned ? kTileDots : width;
    for (int tileLeft = 0; tileLeft < width; tileLeft += tileDots) {
        const int tileRight = std::min(tileLeft + tileDots, width);
        int row = 0;
#if defined(__SSE2__)
        // Four rows at a time, where all four have the same dots from the picture.
        for (; turned && row + 4 <= rows; row += 4) {
            const Run& top = runs[row];
            const std::span<const Run> four = std::span(runs).subspan(row, 4);
            int i = tileLeft;
            if (std::all_of(four.begin(), four.end(),
                            [&](const Run& run) { return run.begin == top.begin && run.end == top.end; })) {
                i = std::max(tileLeft, top.begin);
                for (; i + 4 <= std::min(tileRight, top.end); i += 4)
                    CopySquare(top.first + (i - top.begin) * step, step, static_cast<int>(toPicture.xy),
                               top.dots + i, width);
            }
            for (const Run& run : four) run.Copy(i, tileRight, step);
        }
#endif
        for (; row < rows; ++row) runs[row].Copy(tileLeft, tileRight, step);
    }
}

}  // namespace

std::optional<Bytes> Halftone(const Page& page, Size area) {
    Bytes dots;
    try {
        dots.resize(static_cast<std::size_t>(BytesPerRow(area)) * area.height);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (IsIdentity(page.placement)) {
        PackRows(page.picture, 0, 0, page.picture.Height(), area, dots);
        return dots;
    }

    std::optional<Bitmap> band = Bitmap::Create(area.width, kBandRows + 2);  // with a neighbour on each side
    if (!band) return std::nullopt;
    const bool dotForPixel = IsDotForPixel(page.placement);
    for (int top = 0; top < area.height; top += kBandRows) {
        if (dotForPixel) {
            CopyDotForPixel(page, *band, top - 1);
        } else {
            band->Fill(kWhite);
            const Surface surface = band->MakeSurface();
            if (!surface) return std::nullopt;
            const Context context(cairo_create(surface.get()));
            cairo_translate(context.get(), 0, 1 - top);
            page.Paint(context.get());
            if (cairo_status(context.get())) return std::nullopt;
        }
        PackRows(*band, top - 1, top, top + kBandRows, area, dots);
    }
    return dots;
}

}  // namespace platform
