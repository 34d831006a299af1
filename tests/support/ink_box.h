#pragma once

#include <algorithm>

#include "platform/graphics/bitmap.h"

namespace test {

// Right and bottom lie outside it. Without ink, all four are 0.
struct InkBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Around the pixels that `isInk` accepts, leaving aside `border` of them along each edge.
inline InkBox FindInk(
    const platform::Bitmap& picture, int border = 0,
    bool (*isInk)(platform::Pixel) = [](platform::Pixel pixel) { return pixel != platform::kWhite; }) {
    InkBox ink{picture.Width(), picture.Height()};
    for (int y = border; y < picture.Height() - border; ++y) {
        for (int x = border; x < picture.Width() - border; ++x) {
            if (!isInk(picture.Row(y)[x])) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    return ink.right > 0 ? ink : InkBox{};
}

}  // namespace test
