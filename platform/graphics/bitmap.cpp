#include "platform/graphics/bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace platform {
namespace {

// Touching a large sheet for the first time, 4 kB by 4 kB, takes longer than drawing it. This is only a hint.
void PreferHugePages(void* memory, std::size_t size) {
    constexpr std::size_t kHugePage = 2 << 20;
    if (std::align(kHugePage, kHugePage, memory, size))
        madvise(memory, size - size % kHugePage, MADV_HUGEPAGE);
}

}  // namespace

Pixel Premultiplied(Pixel straight) {
    const int alpha = Alpha(straight);
    if (alpha == 255) return straight;
    const auto scale = [alpha](int channel) { return (channel * alpha + 127) / 255; };
    return MakePixel(alpha, scale(Red(straight)), scale(Green(straight)), scale(Blue(straight)));
}

Pixel Straight(Pixel premultiplied) {
    const int alpha = Alpha(premultiplied);
    if (alpha == 255 || alpha == 0) return premultiplied;
    const auto scale = [alpha](int channel) { return std::min(255, (channel * 255 + alpha / 2) / alpha); };
    return MakePixel(alpha, scale(Red(premultiplied)), scale(Green(premultiplied)),
                     scale(Blue(premultiplied)));
}

Bitmap::Bitmap(int width, int height, Memory pixels)
    : m_width(width), m_height(height), m_pixels(std::move(pixels)) {}

std::optional<Bitmap> Bitmap::Create(int width, int height) {
    return Create(width, height, 0);
}

std::optional<Bitmap> Bitmap::Create(int width, int height, Pixel fill) {
    constexpr int kMaxWidth = INT_MAX / sizeof(Pixel);  // The stride is an int.
    if (width < 1 || height < 1 || width > kMaxWidth) return std::nullopt;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // Fresh memory from the system is zero already; memory that comes back from the heap would be cleared
    // only to be filled again.
    Memory pixels(static_cast<Pixel*>(fill == 0 ? std::calloc(count, sizeof(Pixel))
                                                : std::malloc(count * sizeof(Pixel))));
    if (!pixels) return std::nullopt;
    PreferHugePages(pixels.get(), count * sizeof(Pixel));
    Bitmap bitmap(width, height, std::move(pixels));
    if (fill != 0) bitmap.Fill(fill);
    return bitmap;
}

void Bitmap::Fill(Pixel pixel) {
    const std::span<Pixel> pixels = Pixels();
    if (pixel == kWhite) {
        std::memset(pixels.data(), 0xFF,
                    pixels.size_bytes());  // Several times faster, and done for every label.
    } else {
        std::ranges::fill(pixels, pixel);
    }
}

Surface Bitmap::MakeSurface() const {
    Surface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_pixels.get()),
                                                        CAIRO_FORMAT_ARGB32, m_width, m_height, Stride()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return surface;
}

}  // namespace platform
