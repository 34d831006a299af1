#include "paths/text/path_text_single_line.h"

#include <algorithm>

namespace PathLib {

void PathTextSingleLine::Resize(double width, double height) {
    if (m_format.autoSize) width = m_format.box.width;
    if (width == m_format.box.width && height == m_format.size) return;
    m_format.box.width = width;
    m_format.size = height;
    Layout(false);
}

void PathTextSingleLine::Layout(bool storeWidth) {
    Size& box = m_format.box;
    box.height = m_format.size;
    m_path.Clear();
    if (m_glyphs.empty()) return;

    double advances = 0;
    for (const GlyphSlot& slot : m_glyphs) advances += slot.Advance();
    const double width = advances * Scale() + (m_glyphs.size() - 1) * m_format.spacing + ItalicExtra();
    if (m_format.autoSize || storeWidth) box.width = width;

    LineStyle style{Scale(), Scale(), m_format.spacing};
    const bool squeezed = m_format.autoScale && width > box.width && width != 0;
    if (squeezed) {
        style.scaleX = style.scaleX * box.width / width;
        style.spacing = style.spacing * box.width / width;
    }
    LinePath line(m_glyphs, style);
    AddBars(line);
    const double left = squeezed ? 0 : AlignedOffset(m_format.horizontal, box.width - width);
    if (left != 0) line.Translate(left, 0);

    m_path.Splice(line.Path());
    // The background of the text stands where its glyphs do.
    m_bounds = {std::max(0.0, left), 0, std::min(width, box.width), box.height};
}

}  // namespace PathLib
