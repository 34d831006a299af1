#pragma once

#include "platform/graphics/picture_encoder.h"

// The encoder that thumbnails are saved with; null when there is none.
inline platform::PictureEncoder GetPngEncoderClsid() {
    return platform::FindPictureEncoder("image/png");
}
