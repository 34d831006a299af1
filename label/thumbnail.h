#pragma once

#include <optional>

#include "paths/fonts/path_font_map.h"
#include "platform/base/bytes.h"
#include "platform/graphics/bitmap.h"

namespace vorlen {

// The thumbnail of a label archive, as an opened document draws it with no record and every element. A
// large one is drawn in strips of rows, each by a document of its own on a thread of its own. Nothing when
// the archive does not open, or the thumbnail cannot be drawn.
std::optional<platform::Bitmap> DrawThumbnail(platform::ByteView archive, const PathLib::PathFontMap& fonts);

}  // namespace vorlen
