/*
 * Builds lines of text as paths, with m_width advancing as glyphs are added and giving the place
 * of the next. BreakLines cuts a run into such lines, and JoinLines moves their nodes into one
 * path. The bars take their length from m_width, so they belong after the glyphs.
 */
#include "paths/layout/line_path.h"

namespace PathLib {
namespace {

constexpr double kBarThickness = 0.04;  // Of the text size.
constexpr std::size_t kBarNodes = 2;

}  // namespace

LinePath::LinePath(std::span<const GlyphSlot> slots, const LineStyle& style) {
    std::size_t nodes = kBarNodes;
    for (const GlyphSlot& slot : slots) nodes += slot.glyph ? slot.glyph->path.Nodes().size() : 0;
    m_path.Reserve(nodes);
    for (const GlyphSlot& slot : slots) AddGlyph(slot, style);
}

void LinePath::AddGlyph(const GlyphSlot& slot, const LineStyle& style) {
    // The first slot has no gap before it, so n slots have n - 1 gaps. A slot without a glyph
    // still counts.
    const double gap = m_glyphCount++ > 0 ? style.spacing : 0;
    if (slot.glyph) m_path.Append(slot.glyph->path, {style.scaleX, style.scaleY, m_width + gap, 0});
    m_width += slot.Advance() * style.scaleX + gap;
}

void LinePath::AddUnderline(double textSize) {
    // At a text size of 10 the bar is 0.4 thick and runs from y = 9.6 to 10.
    const double thickness = kBarThickness * textSize;
    if (m_width > 0) m_path.AddRect(0, textSize - thickness, m_width, thickness);
}

void LinePath::AddStrikeOut(double extraWidth, double textSize) {
    if (m_width > 0) m_path.AddRect(0, 0.5 * textSize, m_width + extraWidth, kBarThickness * textSize);
}

LinePathArray BreakLines(std::span<const GlyphSlot> slots, const LineStyle& style, double maxWidth,
                         double extraWidth) {
    LinePathArray lines;
    while (!slots.empty()) {
        double width = slots.front().Advance() * style.scaleX;
        // The first slot is taken however wide it is, so the loop moves on even when the box is
        // narrower than one glyph.
        std::size_t count = 1;
        // Looking at the slot before keeps a newline on the line that it ends.
        for (; count < slots.size() && slots[count - 1].codePoint != '\n'; ++count) {
            const double advance = slots[count].Advance() * style.scaleX;
            if (width + extraWidth + advance + style.spacing > maxWidth) break;
            width += advance + style.spacing;
        }
        lines.emplace_back(slots.first(count), style);
        slots = slots.subspan(count);
    }
    return lines;
}

void JoinLines(LinePathArray& lines, PathData& out) {
    std::size_t nodes = out.Nodes().size();
    for (LinePath& line : lines) nodes += line.Path().Nodes().size();
    out.Reserve(nodes);
    for (LinePath& line : lines) out.Splice(line.Path());
}

}  // namespace PathLib
