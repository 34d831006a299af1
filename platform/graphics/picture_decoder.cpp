#include "platform/graphics/picture_decoder.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

using namespace std::string_view_literals;

constexpr Pixel kTransparentWhite = 0x00FFFFFF;

struct Format {
    std::string_view signature;
    const char* loader;
};

// Naming the loader keeps outside bytes away from whatever other loaders the desktop has installed.
constexpr Format kFormats[] = {
    {"\x89PNG", "png"}, {"\xFF\xD8", "jpeg"}, {"BM", "bmp"},
    {"GIF8", "gif"},    {"II*\0"sv, "tiff"},  {"MM\0*"sv, "tiff"},
};

struct SizeCheck {
    std::int64_t maxPixels;
    bool refused = false;
};

// A loader that is asked for a size of zero stops before it allocates.
void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, SizeCheck* check) {
    check->refused = static_cast<std::int64_t>(width) * height > check->maxPixels;
    if (check->refused) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

// Such a file only marks one colour as transparent, and which one it picked means nothing.
bool HasColourKey(std::string_view file) {
    constexpr std::size_t kPngColourType = 25;
    constexpr int kPngAlphaChannel = 4;
    if (file.starts_with("GIF8")) return true;
    return file.starts_with("\x89PNG") && file.size() > kPngColourType &&
           !(file[kPngColourType] & kPngAlphaChannel);
}

std::optional<Bitmap> ToBitmap(const GdkPixbuf* pixbuf, bool colourKey) {
    auto bitmap = Bitmap::Create(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
    if (!bitmap) return std::nullopt;

    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const std::size_t stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < bitmap->Height(); ++y) {
        const guint8* source = gdk_pixbuf_read_pixels(pixbuf) + y * stride;
        for (Pixel& pixel : bitmap->Row(y)) {
            pixel = MakePixel(channels == 4 ? source[3] : 255, source[0], source[1], source[2]);
            if (colourKey && Alpha(pixel) == 0) pixel = kTransparentWhite;
            source += channels;
        }
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodePicture(ByteView bytes, std::int64_t maxPixels) {
    const auto format = std::ranges::find_if(
        kFormats, [&](const Format& candidate) { return AsText(bytes).starts_with(candidate.signature); });
    if (format == std::end(kFormats)) return std::nullopt;

    SizeCheck check{std::min(maxPixels, kMaxPicturePixels)};
    const Handle<GdkPixbufLoader, g_object_unref> loader(
        gdk_pixbuf_loader_new_with_type(format->loader, nullptr));
    if (!loader) return std::nullopt;
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(OnSizePrepared), &check);

    const bool written = gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), nullptr);
    const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
    if (!written || !closed || check.refused) return std::nullopt;

    const GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
    return pixbuf ? ToBitmap(pixbuf, HasColourKey(AsText(bytes))) : std::nullopt;
}

}  // namespace platform
