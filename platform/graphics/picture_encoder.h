#pragma once

#include <optional>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/graphics/bitmap.h"

namespace platform {

// Nothing when memory is short.
std::optional<Bytes> EncodePng(const Bitmap& bitmap);

using PictureEncoder = std::optional<Bytes> (*)(const Bitmap&);

// Null when there is no encoder for exactly that MIME type.
PictureEncoder FindPictureEncoder(std::string_view mimeType);

}  // namespace platform
