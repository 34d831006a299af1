/*
 * Reads and draws ellipses, boxes, diamonds and triangles. KShape::Draw sets up the frame and
 * calls the subclass's Trace once; the fill and then the outline use that one path. The tracers
 * measure in pixels from the box's corner at (0, 0).
 */
#include "label/elements/shapes.h"

namespace vorlen {
namespace {

template <typename Record>
std::optional<Record> ReadShape(const Keys& keys) {
    Record record;
    // An element without a place, a size or a pen thickness is dropped; one without a fill is
    // kept.
    if (!ReadPlaceAndSize(keys, record, kNotNegative) || !ReadPen(keys, record.pen)) return std::nullopt;
    keys.Read("fill", record.fill, kNotNegative);
    return record;
}

}  // namespace

std::optional<EllipseRecord> ReadEllipseRecord(const Keys& keys) {
    return ReadShape<EllipseRecord>(keys);
}

std::optional<BoxRecord> ReadBoxRecord(const Keys& keys) {
    auto record = ReadShape<BoxRecord>(keys);
    if (record) keys.Read("corner", record->corner, kPositive);
    return record;
}

std::optional<TriangleRecord> ReadTriangleRecord(const Keys& keys) {
    auto record = ReadShape<TriangleRecord>(keys);
    // Unlike a box's corner, the limit must be there, or the triangle is dropped.
    return record && keys.Read("limit", record->limit) ? record : std::nullopt;
}

KShape::KShape(ElementType type, int dpi, const EllipseRecord& record)
    : KBoxedElement(type, dpi, record), m_pen(Pen::From(record.pen, dpi)), m_fill(record.fill) {}

void KShape::Draw(Painter& painter, bool monochrome) const {
    // Trace may divide by the width, as the ellipse does, so an empty box ends here.
    if (m_box.IsEmpty()) return;
    const ElementFrame frame(painter, m_box);
    Trace(painter);
    Fill(painter, AreaFill(m_fill, monochrome));
    Stroke(painter, m_pen, monochrome);
}

KEllipse::KEllipse(int dpi, const EllipseRecord& record) : KShape(ElementType::Ellipse, dpi, record) {
    // The pen is scaled with the ellipse: width 4 on a box of 100 by 300 grows to 12 in the
    // vertical.
    if (!m_box.IsEmpty()) CheckedDots(m_pen.width * Stretch());
}

// A circle in a stretched space. The stretch stays for the outline, which is thinner along a flat ellipse's
// sides.
void KEllipse::Trace(Painter& painter) const {
    painter.Scale(1, Stretch());
    const double radius = Width() * 0.5;
    // For 200 by 100 the stretch is 0.5, so the centre at 50 is given as 100. cairo is called
    // directly, so the half pixel is taken off here.
    cairo_arc(painter.Context(), radius - 0.5, Height() * 0.5 / Stretch() - 0.5, radius, 0, 2 * kLabelPi);
}

KBox::KBox(int dpi, const BoxRecord& record)
    : KShape(ElementType::Box, dpi, record), m_corner(ElementLength(record.corner, dpi).device) {}

void KBox::Trace(Painter& painter) const {
    if (m_corner < 1) {
        painter.Rectangle(0, 0, Width(), Height());
    } else {
        TraceRoundedRectangle(painter, Width(), Height(), m_corner);
    }
}

// Neither this outline nor the triangle's is closed: their top corners have no line join.
void KDiamond::Trace(Painter& painter) const {
    painter.MoveTo(Width() * 0.5, 0);
    painter.LineTo(Width(), Height() * 0.5);
    painter.LineTo(Width() * 0.5, Height());
    painter.LineTo(0, Height() * 0.5);
    painter.LineTo(Width() * 0.5, 0);
}

KTriangle::KTriangle(int dpi, const TriangleRecord& record)
    : KShape(ElementType::Triangle, dpi, record), m_rightAngled(record.limit == 2 || record.limit == 3) {}

void KTriangle::Trace(Painter& painter) const {
    // A right angle puts the top corner above the bottom left one.
    const double apex = m_rightAngled ? 0 : Width() * 0.5;
    painter.MoveTo(apex, 0);
    painter.LineTo(Width(), Height());
    painter.LineTo(0, Height());
    painter.LineTo(apex, 0);
}

}  // namespace vorlen
