#include "paths/text/path_text_multi_line.h"

#include <algorithm>

namespace PathLib {

void PathTextMultiLine::Resize(double width, double height) {
    if (m_format.autoSize || m_format.box == Size{width, height}) return;
    m_format.box = {width, height};
    Layout(false);
}

void PathTextMultiLine::Layout(bool storeWidth) {
    m_path.Clear();
    if (m_glyphs.empty()) return;

    Size& box = m_format.box;
    const bool fitBox = m_format.autoSize || storeWidth;
    const double extra = ItalicExtra();
    LinePathArray lines =
        BreakLines(m_glyphs, {Scale(), Scale(), m_format.spacing}, fitBox ? kNoWrap : box.width, extra);

    const Size text{std::ranges::max_element(lines, {}, &LinePath::Width)->Width() + extra,
                    lines.size() * m_format.size};
    if (fitBox) box = text;

    const HAlign horizontal = m_format.autoSize ? HAlign::Left : m_format.horizontal;
    const double top = AlignedOffset(m_format.vertical, box.height - text.height);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        AddBars(lines[i]);
        lines[i].Translate(AlignedOffset(horizontal, box.width - (lines[i].Width() + extra)),
                           top + i * m_format.size);
    }
    JoinLines(lines, m_path);
    m_bounds = {std::max(0.0, AlignedOffset(horizontal, box.width - text.width)), std::max(0.0, top),
                std::min(text.width, box.width), std::min(text.height, box.height)};
}

}  // namespace PathLib
