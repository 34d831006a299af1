#include "platform/graphics/picture_decoder.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <string_view>

#include "platform/base/thread_time.h"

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

// Frames after the first are never shown, yet each costs time. Where the first frame ends; the end of the
// file when it breaks off before that, which the loader then reports.
std::size_t FirstGifFrameEnd(std::string_view gif) {
    const auto colourTable = [&](std::size_t flags) {
        return flags < gif.size() && gif[flags] & 0x80 ? std::size_t{3} << ((gif[flags] & 7) + 1) : 0;
    };
    std::size_t at = 13 + colourTable(10);
    const auto skipBlocks = [&] {
        while (at < gif.size() && gif[at] != 0) at += 1 + static_cast<std::uint8_t>(gif[at]);
        ++at;
    };
    while (at < gif.size()) {
        if (gif[at] == '!') {
            at += 2;
            skipBlocks();
        } else if (gif[at] == ',') {
            at += 10 + colourTable(at + 9) + 1;
            skipBlocks();
            return std::min(at, gif.size());
        } else {
            break;
        }
    }
    return gif.size();
}

// Time is looked at between two pieces. A piece of a JPEG starts one scan at most: the loader paints a
// progressive picture whole after each scan, and a scan can take a few bytes.
std::size_t PieceEnd(std::string_view file, std::size_t start, bool jpeg) {
    constexpr std::size_t kPieceBytes = 64 << 10;
    const std::size_t end = std::min(file.size(), start + kPieceBytes);
    const std::size_t scan = jpeg ? file.substr(0, end).find("\xFF\xDA", start + 1) : end;
    return std::min(end, scan);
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

std::optional<Bitmap> DecodePicture(ByteView bytes, std::int64_t maxPixels,
                                    std::chrono::nanoseconds maxTime) {
    const std::string_view file = AsText(bytes);
    const auto format = std::ranges::find_if(
        kFormats, [&](const Format& candidate) { return file.starts_with(candidate.signature); });
    if (format == std::end(kFormats)) return std::nullopt;

    SizeCheck check{std::min(maxPixels, kMaxPicturePixels)};
    const TimeLimit time(std::min(maxTime, std::chrono::nanoseconds(kMaxPictureTime)));
    const Handle<GdkPixbufLoader, g_object_unref> loader(
        gdk_pixbuf_loader_new_with_type(format->loader, nullptr));
    if (!loader) return std::nullopt;
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(OnSizePrepared), &check);

    const std::string_view type = format->loader;
    const std::size_t end = type == "gif" ? FirstGifFrameEnd(file) : file.size();
    bool written = true;
    for (std::size_t start = 0; written && start < end && !time.IsUp();) {
        const std::size_t pieceEnd = std::min(end, PieceEnd(file, start, type == "jpeg"));
        written = gdk_pixbuf_loader_write(loader.get(), bytes.data() + start, pieceEnd - start, nullptr);
        start = pieceEnd;
    }
    constexpr guchar kGifTrailer = ';';
    if (written && end < file.size())
        written = gdk_pixbuf_loader_write(loader.get(), &kGifTrailer, 1, nullptr);
    const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
    if (!written || !closed || check.refused || time.IsUp()) return std::nullopt;

    const GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
    return pixbuf ? ToBitmap(pixbuf, HasColourKey(AsText(bytes))) : std::nullopt;
}

}  // namespace platform
