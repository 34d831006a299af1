#pragma once

#include <optional>

#include "platform/base/bytes.h"
#include "platform/printing/page.h"

namespace platform {

// The page as rows of whole bytes, one bit for each dot from the highest bit down, 1 for ink. Black and white
// stay as they are; other colours become patterns of grey, with sharp edges. Nothing when memory is short.
std::optional<Bytes> Halftone(const Page& page, Size area);

constexpr int BytesPerRow(Size area) {
    return (area.width + 7) / 8;
}

}  // namespace platform
