/*
 * Reads a line between two points and strokes it with its pen. The ends stay in the order of the
 * record, so a line may run either way, and the bounds are sorted from them whenever they are
 * asked for.
 */
#include "label/elements/line.h"

#include <algorithm>

namespace vorlen {
namespace {

// Sorts the logical and the device values separately; each result may take its two parts from
// different ends.
std::pair<Length, Length> InOrder(Length a, Length b) {
    return {{std::min(a.logical, b.logical), std::min(a.device, b.device)},
            {std::max(a.logical, b.logical), std::max(a.device, b.device)}};
}

}  // namespace

std::optional<LineRecord> ReadLineRecord(const Keys& keys) {
    LineRecord record;
    if (!keys.Read("x1", record.x1) || !keys.Read("y1", record.y1) || !keys.Read("x2", record.x2) ||
        !keys.Read("y2", record.y2) || !ReadPen(keys, record.pen)) {
        return std::nullopt;
    }
    keys.Read("noprint", record.noprint);
    return record;
}

KLine::KLine(int dpi, const LineRecord& record)
    : KElement(ElementType::Line, record),
      m_x1(ElementLength(record.x1, dpi)),
      m_y1(ElementLength(record.y1, dpi)),
      m_x2(ElementLength(record.x2, dpi)),
      m_y2(ElementLength(record.y2, dpi)),
      m_pen(Pen::From(record.pen, dpi)) {}

// Moves the device values alone; the logical ones keep the place from the record.
void KLine::Offset(int dx, int dy) {
    for (Length* x : {&m_x1, &m_x2}) *x += {.device = dx};
    for (Length* y : {&m_y1, &m_y2}) *y += {.device = dy};
}

Bounds KLine::GetBounds() const {
    const auto [left, right] = InOrder(m_x1, m_x2);
    const auto [top, bottom] = InOrder(m_y1, m_y2);
    return {left, top, right, bottom};
}

void KLine::Draw(Painter& painter, bool monochrome) const {
    const SavedState saved(painter);
    TraceLine(painter, m_x1.device, m_y1.device, m_x2.device, m_y2.device);
    Stroke(painter, m_pen, monochrome);
}

}  // namespace vorlen
