/*
 * Scales a run to the wanted line height, makes one line or several of it, moves each to its
 * aligned place and joins them into `out`.
 */
#include "paths/layout/glyph_layout.h"

#include "paths/layout/line_path.h"

namespace PathLib {
namespace {

// Needs at least two glyphs, as it divides by the number of gaps. Three glyphs 70 wide in all, in
// a width of 100, get (100 - 70) / 2 = 15 each; the gap is negative when they are too wide.
double SpreadGap(const GlyphRun& glyphs, double scale, double width) {
    for (const GlyphSlot& slot : glyphs) width -= slot.Advance() * scale;
    return width / static_cast<double>(glyphs.size() - 1);
}

}  // namespace

void LayoutGlyphs(GlyphRun glyphs, double lineHeight, const TextLayoutOptions& options, const Rect& box,
                  double size, PathData& out) {
    const double scale = size / lineHeight;
    LineStyle style{scale, scale};
    HAlign horizontal = options.horizontal;

    LinePathArray lines;
    if (options.singleLine) {
        // Empty slots would otherwise take a share of the spread gaps.
        std::erase_if(glyphs, [](const GlyphSlot& slot) { return !slot.glyph; });
        if (horizontal == HAlign::Spread && glyphs.size() == 1) horizontal = HAlign::Centre;
        if (horizontal == HAlign::Spread && glyphs.size() > 1)
            style.spacing = SpreadGap(glyphs, scale, box.width);
        lines.emplace_back(glyphs, style);
    } else {
        lines = BreakLines(glyphs, style, box.width);
    }

    const double top = box.y + AlignedOffset(options.vertical, box.height - lines.size() * size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].Translate(box.x + AlignedOffset(horizontal, box.width - lines[i].Width()), top + i * size);
    }
    JoinLines(lines, out);
}

}  // namespace PathLib
