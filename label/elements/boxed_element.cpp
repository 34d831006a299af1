/*
 * Holds what boxed elements share: reading the place and size, converting them to device and
 * logical lengths, and setting up the painter for drawing from the box's corner.
 */
#include "label/elements/boxed_element.h"

namespace vorlen {

bool ReadPlace(const Keys& keys, BoxedRecord& record) {
    keys.Read("noprint", record.noprint);
    keys.Read("orient", record.orient, kPositive);
    return keys.Read("x", record.x) && keys.Read("y", record.y);
}

bool ReadPlaceAndSize(const Keys& keys, BoxedRecord& record, Range size) {
    return ReadPlace(keys, record) && keys.Read("width", record.width, size) &&
           keys.Read("height", record.height, size);
}

// m_saved is constructed before the painter changes, so its saved state is the outer one. Moving
// before turning makes the corner the centre of rotation.
ElementFrame::ElementFrame(Painter& painter, const ElementBox& box) : m_saved(painter) {
    painter.Translate(box.x.device, box.y.device);
    if (box.orient != 0) painter.Rotate(box.orient);
}

// Whole turns are dropped: an orient of 450 becomes 90, and 360 becomes 0, which needs no
// rotation.
KBoxedElement::KBoxedElement(ElementType type, int dpi, const BoxedRecord& record)
    : KElement(type, record),
      m_box{ElementLength(record.x, dpi), ElementLength(record.y, dpi), ElementLength(record.width, dpi),
            ElementLength(record.height, dpi), record.orient % 360} {}

void KBoxedElement::Offset(int dx, int dy) {
    m_box.x += {.device = dx};
    m_box.y += {.device = dy};
}

Bounds KBoxedElement::GetBounds() const {
    return {m_box.x, m_box.y, m_box.x + m_box.width, m_box.y + m_box.height};
}

}  // namespace vorlen
