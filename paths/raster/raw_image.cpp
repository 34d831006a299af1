/*
 * Keeps a picture as premultiplied pixels with a cairo surface made from them, beside a list of
 * grey levels in the same order as the pixels. Thresholding compares the greys, then rewrites
 * both. When no level is given, a histogram of the greys is smoothed and split where its two sides
 * differ most.
 */
#include "paths/raster/raw_image.h"

#include <algorithm>
#include <array>
#include <utility>

#include "paths/numeric.h"

using platform::Pixel;

namespace {

using Histogram = std::array<std::int64_t, 256>;

// In place, so each bin sees its lower neighbours already smoothed: stored labels rely on the levels this
// gives.
void Smooth(Histogram& bins) {
    for (int i = 0; i < 256; ++i) {
        std::int64_t sum = 0;
        // Clamping repeats the end bins. With 10 in bin 2 and nothing else, bin 0 becomes 10 / 5 =
        // 2, then bin 1 becomes (2 + 2 + 0 + 10 + 0) / 5 = 2.8, rounded to 3.
        for (int near = i - 2; near <= i + 2; ++near) sum += bins[std::clamp(near, 0, 255)];
        bins[i] = static_cast<std::int64_t>(static_cast<float>(sum) / 5.0 + 0.5);
    }
}

int BestSplit(const Histogram& bins) {
    double count = 0;
    double total = 0;
    for (int level = 0; level < 256; ++level) {
        count += bins[level];
        total += bins[level] * level;
    }

    // The answer when no level leaves pixels on both sides, as for an empty histogram.
    int best = 1;
    double bestVariance = -1;
    double darkCount = 0;
    double darkTotal = 0;
    for (int level = 0; level < 256; ++level) {
        darkCount += bins[level];
        darkTotal += bins[level] * level;
        const double lightCount = count - darkCount;
        if (darkCount == 0 || lightCount == 0) continue;
        const double distance = darkTotal / darkCount - (total - darkTotal) / lightCount;
        // The constant divisor, count squared, is left out because it does not change which level
        // wins. Of equal levels the lowest wins.
        const double variance = lightCount * darkCount * distance * distance;
        if (variance > bestVariance) {
            bestVariance = variance;
            best = level;
        }
    }
    return best;
}

}  // namespace

RawImage::RawImage(platform::Bitmap straight) : m_bitmap(std::move(straight)) {
    m_greys.reserve(m_bitmap.Pixels().size());
    for (Pixel& pixel : m_bitmap.Pixels()) {
        m_greys.push_back(GreyLevel(platform::Red(pixel), platform::Green(pixel), platform::Blue(pixel)));
        pixel = platform::Premultiplied(pixel);
    }
    m_surface = m_bitmap.MakeSurface();
}

// The surface is made from m_bitmap, which must therefore stay declared before m_surface.
RawImage::RawImage(platform::Bitmap premultiplied, platform::Bytes greys)
    : m_bitmap(std::move(premultiplied)), m_greys(std::move(greys)), m_surface(m_bitmap.MakeSurface()) {}

int RawImage::AutoThreshold() const {
    Histogram bins{};
    for (const std::uint8_t grey : m_greys) ++bins[grey];
    Smooth(bins);
    return BestSplit(bins);
}

bool RawImage::Threshold(int level) {
    if (std::exchange(m_thresholded, true)) return false;
    if (level < 0) level = AutoThreshold();

    // cairo requires a flush before its pixels are changed directly and mark_dirty afterwards, or
    // it may paint stale ones.
    cairo_surface_flush(Surface());
    auto grey = m_greys.begin();
    for (Pixel& pixel : m_bitmap.Pixels()) {
        const bool white = *grey >= level;
        *grey++ = white ? 255 : 0;
        const Pixel alpha = platform::Alpha(pixel);
        // Premultiplied white equals the alpha: at alpha 128 each channel is 128.
        const Pixel channel = white ? alpha : 0;
        pixel = platform::MakePixel(alpha, channel, channel, channel);
    }
    cairo_surface_mark_dirty(Surface());
    return true;
}

std::unique_ptr<RawImage> RawImage::Thresholded(int level) const {
    std::optional<platform::Bitmap> pixels = platform::Bitmap::Create(Width(), Height());
    if (!pixels) return nullptr;
    std::ranges::copy(m_bitmap.Pixels(), pixels->Pixels().begin());
    // The greys are handed over because premultiplied pixels cannot give them back. The copy's own
    // flag is unset, so it can be thresholded even when this picture already was.
    std::unique_ptr<RawImage> copy(new RawImage(std::move(*pixels), m_greys));
    if (!copy->Surface()) return nullptr;
    copy->Threshold(level);
    return copy;
}

std::unique_ptr<RawImage> BitmapToRawImage(platform::Bitmap straight) {
    auto image = std::make_unique<RawImage>(std::move(straight));
    return image->Surface() ? std::move(image) : nullptr;
}

std::unique_ptr<RawImage> DecodeImageBytes(platform::ByteView bytes, std::int64_t maxPixels,
                                           std::chrono::nanoseconds maxTime) {
    std::optional<platform::Bitmap> bitmap = platform::DecodePicture(bytes, maxPixels, maxTime);
    return bitmap ? BitmapToRawImage(std::move(*bitmap)) : nullptr;
}
