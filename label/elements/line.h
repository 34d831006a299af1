/*
 * A straight line between two ends, read from its keys and drawn with a pen.
 */
#pragma once

#include <optional>

#include "label/elements/element.h"

namespace vorlen {

struct LineRecord : ElementRecord {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    PenRecord pen;
};

std::optional<LineRecord> ReadLineRecord(const Keys& keys);

class KLine : public KElement {
public:
    KLine(int dpi, const LineRecord& record);

    void Offset(int dx, int dy) override;
    void Draw(Painter& painter, bool monochrome) const override;

private:
    Bounds GetBounds() const override;

    // Either end may lie further left or higher; GetBounds puts them in order.
    Length m_x1, m_y1, m_x2, m_y2;
    Pen m_pen;
};

}  // namespace vorlen
