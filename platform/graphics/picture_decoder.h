#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/bytes.h"
#include "platform/graphics/bitmap.h"

namespace platform {

// A few bytes can claim any size. This is a 50-megapixel photograph, or an A4 scan at 700 dpi.
constexpr std::int64_t kMaxPicturePixels = 50'000'000;

// A PNG, JPEG, BMP, GIF or TIFF file as straight, not premultiplied, pixels. Nothing for any other bytes, or
// for a picture of more than `maxPixels` or kMaxPicturePixels, which is refused before its pixels are
// allocated.
std::optional<Bitmap> DecodePicture(ByteView bytes, std::int64_t maxPixels = kMaxPicturePixels);

}  // namespace platform
