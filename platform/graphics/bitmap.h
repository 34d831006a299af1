#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "platform/base/handle.h"
#include "platform/graphics/cairo_handles.h"

namespace platform {

// 0xAARRGGBB, which in memory is blue, green, red, alpha.
using Pixel = std::uint32_t;

constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr Pixel kBlack = 0xFF000000;

constexpr int Alpha(Pixel pixel) {
    return static_cast<int>(pixel >> 24);
}
constexpr int Red(Pixel pixel) {
    return static_cast<int>(pixel >> 16 & 0xFF);
}
constexpr int Green(Pixel pixel) {
    return static_cast<int>(pixel >> 8 & 0xFF);
}
constexpr int Blue(Pixel pixel) {
    return static_cast<int>(pixel & 0xFF);
}
constexpr Pixel MakePixel(Pixel alpha, Pixel red, Pixel green, Pixel blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// Picture files hold straight colours; cairo draws with colours multiplied by their alpha.
Pixel Premultiplied(Pixel straight);
Pixel Straight(Pixel premultiplied);

// 32-bit pixels in packed rows. They are premultiplied, unless the function that made the bitmap says
// otherwise.
class Bitmap {
public:
    // Fully transparent, or every pixel `fill`. Nothing when a side is below 1 or memory is short.
    static std::optional<Bitmap> Create(int width, int height);
    static std::optional<Bitmap> Create(int width, int height, Pixel fill);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Stride() const { return m_width * static_cast<int>(sizeof(Pixel)); }

    std::span<Pixel> Pixels() { return {m_pixels.get(), Offset(m_height)}; }
    std::span<const Pixel> Pixels() const { return {m_pixels.get(), Offset(m_height)}; }
    std::span<Pixel> Row(int y) { return Pixels().subspan(Offset(y), m_width); }
    std::span<const Pixel> Row(int y) const { return Pixels().subspan(Offset(y), m_width); }

    void Fill(Pixel pixel);

    // A surface over these very pixels, so it must go before the bitmap does. Null when cairo refuses: it
    // takes no side above 32,767.
    Surface MakeSurface() const;

private:
    using Memory = Handle<Pixel, std::free>;

    Bitmap(int width, int height, Memory pixels);
    std::size_t Offset(int y) const { return static_cast<std::size_t>(y) * m_width; }

    int m_width;
    int m_height;
    Memory m_pixels;
};

}  // namespace platform
