/*
 * Four filled and outlined shapes that differ in the path they trace. A record is read from keys,
 * its lengths are turned into pixels by the constructor, and KShape::Draw calls Trace for the path
 * to paint.
 */
#pragma once

#include <optional>

#include "label/elements/boxed_element.h"

namespace vorlen {

// Also the diamond's.
struct EllipseRecord : BoxedRecord {
    PenRecord pen;
    Color fill = kNoFill;
};

struct BoxRecord : EllipseRecord {
    int corner = 0;
};

struct TriangleRecord : EllipseRecord {
    int limit = 1;  // 2 and 3 put a right angle at the bottom left.
};

std::optional<EllipseRecord> ReadEllipseRecord(const Keys& keys);
std::optional<BoxRecord> ReadBoxRecord(const Keys& keys);
std::optional<TriangleRecord> ReadTriangleRecord(const Keys& keys);

// A fill with an outline over it, both from the path that the subclass traces.
class KShape : public KBoxedElement {
public:
    // Final, so a subclass changes its path and not the order of fill and outline.
    void Draw(Painter& painter, bool monochrome) const final;

protected:
    KShape(ElementType type, int dpi, const EllipseRecord& record);

    // Called for a box that is not empty. A scale set here also applies to the outline.
    virtual void Trace(Painter& painter) const = 0;

    Pen m_pen;
    Color m_fill;
};

class KEllipse : public KShape {
public:
    KEllipse(int dpi, const EllipseRecord& record);

private:
    void Trace(Painter& painter) const override;
    // Needs a box with a width; 200 by 100 gives 0.5.
    double Stretch() const { return static_cast<double>(Height()) / Width(); }
};

class KBox : public KShape {
public:
    KBox(int dpi, const BoxRecord& record);

private:
    void Trace(Painter& painter) const override;

    int m_corner;
};

class KDiamond : public KShape {
public:
    KDiamond(int dpi, const EllipseRecord& record) : KShape(ElementType::Diamond, dpi, record) {}

private:
    void Trace(Painter& painter) const override;
};

class KTriangle : public KShape {
public:
    KTriangle(int dpi, const TriangleRecord& record);

private:
    void Trace(Painter& painter) const override;

    bool m_rightAngled;
};

}  // namespace vorlen
