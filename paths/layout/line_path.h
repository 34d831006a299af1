#pragma once

#include <limits>
#include <span>
#include <vector>

#include "paths/layout/glyph.h"

namespace PathLib {

// How the glyphs of a line are set.
struct LineStyle {
    double scaleX = 1;
    double scaleY = 1;
    double spacing = 0;  // Between neighbours, already scaled.
};

// One line of text, starting at (0, 0).
class LinePath {
public:
    LinePath(std::span<const GlyphSlot> slots, const LineStyle& style);

    void AddGlyph(const GlyphSlot& slot, const LineStyle& style);
    void AddUnderline(double textSize);
    void AddStrikeOut(double extraWidth, double textSize);
    void Translate(double dx, double dy) { m_path.Translate(dx, dy); }

    double Width() const { return m_width; }
    PathData& Path() { return m_path; }

private:
    int m_glyphCount = 0;
    double m_width = 0;
    PathData m_path;
};

using LinePathArray = std::vector<LinePath>;

constexpr double kNoWrap = std::numeric_limits<double>::infinity();

// Breaks after each line feed, and before a glyph that would take its line, with `extraWidth` added, beyond
// `maxWidth`. A line has at least one glyph.
LinePathArray BreakLines(std::span<const GlyphSlot> slots, const LineStyle& style, double maxWidth,
                         double extraWidth = 0);

// Moves every line's nodes to the end of `out`.
void JoinLines(LinePathArray& lines, PathData& out);

}  // namespace PathLib
