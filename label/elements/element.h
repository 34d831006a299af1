#pragma once

#include "label/data/keys.h"
#include "label/elements/binding.h"
#include "label/elements/ink.h"
#include "label/length.h"
#include "paths/painter.h"

// Every kind of element has a record (its entry in the file's units, starting at the defaults), a reader that
// gives the record or rejects the entry whole, and a class that converts the record and draws it.
namespace vorlen {

// Not the numbers that label files use; factory.cpp has those.
enum class ElementType {
    Paper = 0,
    Line = 1,
    Image = 2,
    SingleLineText = 3,
    MultiLineText = 4,
    Ellipse = 5,
    Box = 6,
    Table = 7,
    Barcode = 8,
    Barcode2D = 9,
    Diamond = 10,
    Path = 11,
    Triangle = 13,
    Grid = 14,
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Rect&) const = default;
};

struct Bounds {
    Length left, top, right, bottom;
};

struct ElementRecord {
    bool noprint = false;
};

class KElement {
public:
    KElement(const KElement&) = delete;
    virtual ~KElement() = default;

    ElementType GetType() const { return m_type; }
    bool IsPrintable() const { return m_printable; }

    // Before rotation.
    Rect GetDeviceRect() const { return GetRect(&Length::device); }
    Rect GetLogicalRect() const { return GetRect(&Length::logical); }

    // In pixels; the logical position stays.
    virtual void Offset(int /*dx*/, int /*dy*/) {}

    // Draws the element's current content.
    virtual void Draw(Painter& /*painter*/, bool /*monochrome*/) const {}

    // Takes the content that the pass's record gives, and draws it.
    virtual void Render(Painter& painter, const RenderPass& pass) { Draw(painter, pass.monochrome); }

    // Null but for texts and barcodes.
    virtual const TextBinding* Binding() const { return nullptr; }

protected:
    KElement(ElementType type, const ElementRecord& record) : m_type(type), m_printable(!record.noprint) {}

    virtual Bounds GetBounds() const { return {}; }

private:
    Rect GetRect(int Length::*unit) const {
        const Bounds bounds = GetBounds();
        return {bounds.left.*unit, bounds.top.*unit, bounds.right.*unit, bounds.bottom.*unit};
    }

    ElementType m_type;
    bool m_printable;
};

}  // namespace vorlen
