#include "platform/graphics/picture_encoder.h"

#include <png.h>

#include <algorithm>
#include <new>
#include <vector>

namespace platform {
namespace {

class PngWriter {
public:
    explicit PngWriter(int width) : m_row(width) {}
    PngWriter(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&m_png, &m_info); }

    // libpng reports errors by longjmp, so this function holds nothing that needs destroying.
    bool Write(const Bitmap& bitmap, Bytes& file) {
        if (!m_info || setjmp(png_jmpbuf(m_png))) return false;
        png_set_write_fn(m_png, &file, Append, nullptr);
        png_set_IHDR(m_png, m_info, bitmap.Width(), bitmap.Height(), 8, PNG_COLOR_TYPE_RGBA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // The designer waits for a thumbnail after every edit, and a label is mostly blank anyway.
        png_set_filter(m_png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(m_png, 1);
        png_write_info(m_png, m_info);
        png_set_bgr(m_png);
        for (int y = 0; y < bitmap.Height(); ++y) {
            std::ranges::transform(bitmap.Row(y), m_row.begin(), Straight);
            png_write_row(m_png, reinterpret_cast<png_const_bytep>(m_row.data()));
        }
        png_write_end(m_png, nullptr);
        return true;
    }

private:
    static void Append(png_structp png, png_bytep data, std::size_t size) {
        try {
            Bytes& file = *static_cast<Bytes*>(png_get_io_ptr(png));
            file.insert(file.end(), data, data + size);
            return;
        } catch (const std::bad_alloc&) {
            // It must not travel through libpng.
        }
        png_error(png, "out of memory");
    }

    std::vector<Pixel> m_row;
    png_structp m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop m_info = png_create_info_struct(m_png);
};

}  // namespace

std::optional<Bytes> EncodePng(const Bitmap& bitmap) {
    Bytes file;
    if (!PngWriter(bitmap.Width()).Write(bitmap, file)) return std::nullopt;
    return file;
}

PictureEncoder FindPictureEncoder(std::string_view mimeType) {
    return mimeType == "image/png" ? EncodePng : nullptr;
}

}  // namespace platform
