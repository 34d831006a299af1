#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/base/bytes.h"
#include "platform/graphics/bitmap.h"

namespace platform {

// A few bytes can claim any size. This is a 50-megapixel photograph, or an A4 scan at 700 dpi.
constexpr std::int64_t kMaxPicturePixels = 50'000'000;

// A few bytes can cost seconds too: a progressive JPEG is painted whole again after each of its scans. A
// photograph of 20 megapixels in ten scans takes a second.
constexpr std::chrono::milliseconds kMaxPictureTime{2000};

// A PNG, JPEG, BMP, GIF or TIFF file as straight, not premultiplied, pixels; of an animation, its first
// frame. Nothing for any other bytes, for a picture of more than `maxPixels` or kMaxPicturePixels, which is
// refused before its pixels are allocated, or for one whose decoding takes more processor time than `maxTime`
// or kMaxPictureTime.
std::optional<Bitmap> DecodePicture(ByteView bytes, std::int64_t maxPixels = kMaxPicturePixels,
                                    std::chrono::nanoseconds maxTime = kMaxPictureTime);

}  // namespace platform
