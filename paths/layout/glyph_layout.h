#pragma once

#include "paths/layout/alignment.h"
#include "paths/layout/glyph.h"

// Plain layout, for glyphs from any font.
namespace PathLib {

struct TextLayoutOptions {
    bool singleLine = true;
    HAlign horizontal = HAlign::Left;  // Spread is for a single line; several take it for Left.
    VAlign vertical = VAlign::Top;
};

// Appends the glyphs to `out`, scaled so that the font's `lineHeight` becomes `size`. With the default
// options they stand on one line from the box's top-left corner, whatever its size.
void LayoutGlyphs(GlyphRun glyphs, double lineHeight, const TextLayoutOptions& options, const Rect& box,
                  double size, PathData& out);

}  // namespace PathLib
