#pragma once

#include "label/elements/element.h"

namespace vorlen {

struct BoxedRecord : ElementRecord {
    int x = 0, y = 0, width = 0, height = 0;
    int orient = 0;
};

// All but the size.
bool ReadPlace(const Keys& keys, BoxedRecord& record);
bool ReadPlaceAndSize(const Keys& keys, BoxedRecord& record, Range size);

struct ElementBox {
    Length x, y, width, height;
    int orient = 0;  // Degrees clockwise about the top-left corner.

    bool IsEmpty() const { return width.device < 1 || height.device < 1; }
};

// For its scope, (0, 0) is the box's top-left corner and the axes turn with the box.
class ElementFrame {
public:
    ElementFrame(Painter& painter, const ElementBox& box);

private:
    SavedState m_saved;
};

// An element that lies in a box: every kind but the line.
class KBoxedElement : public KElement {
public:
    void Offset(int dx, int dy) override;

protected:
    KBoxedElement(ElementType type, int dpi, const BoxedRecord& record);

    Bounds GetBounds() const override;
    int Width() const { return m_box.width.device; }
    int Height() const { return m_box.height.device; }

    ElementBox m_box;
};

}  // namespace vorlen
