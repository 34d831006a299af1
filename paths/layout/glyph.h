#pragma once

#include <memory>
#include <vector>

#include "paths/model/path_data.h"

namespace PathLib {

// In the units of its font, with y growing downwards from the top of the line.
struct Glyph {
    PathData path;
    double advance = 0;
};

// One character of a text.
struct GlyphSlot {
    char32_t codePoint = 0;
    std::shared_ptr<const Glyph> glyph;  // Null when the font has none.

    double Advance() const { return glyph ? glyph->advance : 0; }
};

using GlyphRun = std::vector<GlyphSlot>;

}  // namespace PathLib
