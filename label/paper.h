#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "label/canvas.h"
#include "label/elements/element.h"

namespace vorlen {

struct PaperRecord {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width = 0, height = 0;
    int rows = 1, columns = 1;
    int rowSpacing = 0, columnSpacing = 0;
    int dpi = 0;
    Color color = kWhite;
    int corner = 0;
    int rotate = 0;
    std::string language;  // Required, but the driver decides what the printer is sent.
};

std::optional<PaperRecord> ReadPaper(const Json::Value& paper);

// The label stock: the size of one label, and how labels lie on a sheet.
class KPaper : public KElement {
public:
    KPaper() : KElement(ElementType::Paper, {}) {}

    void Setup(int dpi, const PaperRecord& record);

    // In 0.01 mm. A negative margin is refused.
    bool SetMarginLeft(int margin) { return SetMargin(m_across.before, margin); }
    bool SetMarginTop(int margin) { return SetMargin(m_down.before, margin); }
    bool SetMarginRight(int margin) { return SetMargin(m_across.after, margin); }
    bool SetMarginBottom(int margin) { return SetMargin(m_down.after, margin); }

    int Dpi() const { return m_dpi; }
    int Rows() const { return m_down.count; }
    int Columns() const { return m_across.count; }

    // Degrees, for printing. Only 90, 180 and 270 turn the sheet; -90 does not.
    int Rotation() const { return m_rotate; }

    // The sizes are before rotation.
    Extent LabelPixels() const { return {m_across.label.device, m_down.label.device}; }
    Extent SheetPixels() const { return Sheet(&Length::device); }
    Extent SheetTenths() const { return Sheet(&Length::logical); }

    // The pixels to the left of and above the sheet's cell `index`, counted row by row.
    Extent CellOffset(int index) const;

    // The outline of one label, as thumbnails show it.
    void Draw(Painter& painter, bool monochrome) const override;

private:
    using Unit = int Length::*;

    // The sheet in one direction.
    struct Axis {
        Length before, label, spacing, after;
        int count = 1;

        std::int64_t Start(int cell, Unit unit) const;
        std::int64_t Total(Unit unit) const;
    };

    bool SetMargin(Length& margin, int hundredths);
    Extent Sheet(Unit unit) const { return {m_across.Total(unit), m_down.Total(unit)}; }

    Axis m_across;
    Axis m_down;
    int m_dpi = 0;
    Color m_color = kWhite;
    int m_corner = 0;
    int m_rotate = 0;
};

}  // namespace vorlen
