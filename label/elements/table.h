#pragma once

#include <optional>
#include <vector>

#include "label/elements/boxed_element.h"

namespace vorlen {

// The width and the height are not read: they follow from the columns and the rows.
struct TableRecord : BoxedRecord {
    PenRecord pen;
    Color fill = kNoFill;
    std::vector<int> rows;
    std::vector<int> columns;
};

std::optional<TableRecord> ReadTableRecord(const Keys& keys);

// The lines of a table or a grid: a frame, with a line after each row and each column.
struct Ruling {
    int width = 0, height = 0;
    std::vector<int> rows;
    std::vector<int> columns;

    void Draw(Painter& painter, const Pen& pen, bool monochrome) const;
};

// Ruled cells without content; texts are separate elements laid over it.
class KTable : public KBoxedElement {
public:
    KTable(int dpi, const TableRecord& record);

    void Draw(Painter& painter, bool monochrome) const override;

private:
    Pen m_pen;
    Color m_fill;
    Ruling m_ruling;
};

}  // namespace vorlen
