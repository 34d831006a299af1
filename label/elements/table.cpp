/*
 * Reads and draws tables. The record lists row heights and column widths; the constructor turns
 * them into pixels, takes the box's size from their sums and fills the Ruling, which then draws
 * the lines over the fill.
 */
#include "label/elements/table.h"

namespace vorlen {
namespace {

bool ReadSizes(const Keys& keys, std::string_view countKey, std::string_view sizesKey,
               std::vector<int>& sizes) {
    int count = 0;
    if (!keys.Read(countKey, count, {1, kMaxDivisions})) return false;
    for (const Json::Value& size : keys.Items(sizesKey)) {
        if (!ReadInteger(size, sizes.emplace_back(), kNotNegative)) return false;
    }
    // The list must be as long as the count says: 3 rows with two sizes reject the table.
    return std::ssize(sizes) == count;
}

// Converts each size on its own, and returns their sum.
Length ConvertSizes(const std::vector<int>& sizes, int dpi, std::vector<int>& pixels) {
    Length total;
    for (const int size : sizes) {
        const Length length = ElementLength(size, dpi);
        pixels.push_back(length.device);
        // The sum is of converted sizes, so the last line falls exactly on the table's edge.
        total += length;
    }
    CheckedDots(total.device);
    return total;
}

}  // namespace

std::optional<TableRecord> ReadTableRecord(const Keys& keys) {
    TableRecord record;
    if (!ReadPlace(keys, record) || !ReadPen(keys, record.pen) ||
        !ReadSizes(keys, "row", "rows", record.rows) ||
        !ReadSizes(keys, "column", "columns", record.columns)) {
        return std::nullopt;
    }
    keys.Read("fill", record.fill, kNotNegative);
    return record;
}

void Ruling::Draw(Painter& painter, const Pen& pen, bool monochrome) const {
    const SavedState saved(painter);
    TraceLine(painter, 0, 0, width, 0);
    TraceLine(painter, 0, 0, 0, height);
    // Sizes add up to edges: rows of 20 and 30 give lines at 20 and 50.
    for (double y = 0; const int row : rows) {
        y += row;
        TraceLine(painter, 0, y, width, y);
    }
    for (double x = 0; const int column : columns) {
        x += column;
        TraceLine(painter, x, 0, x, height);
    }
    // One stroke takes all the lines, so the limits on length count them together.
    Stroke(painter, pen, monochrome);
}

KTable::KTable(int dpi, const TableRecord& record)
    : KBoxedElement(ElementType::Table, dpi, record), m_pen(Pen::From(record.pen, dpi)), m_fill(record.fill) {
    // The record's size is not read from keys, so the box gets it here, before the ruling copies
    // it.
    m_box.width = ConvertSizes(record.columns, dpi, m_ruling.columns);
    m_box.height = ConvertSizes(record.rows, dpi, m_ruling.rows);
    m_ruling.width = Width();
    m_ruling.height = Height();
}

void KTable::Draw(Painter& painter, bool monochrome) const {
    const ElementFrame frame(painter, m_box);
    painter.Rectangle(0, 0, Width(), Height());
    Fill(painter, monochrome ? kNoFill : m_fill);  // Unlike a shape's, even a dark fill is dropped.
    m_ruling.Draw(painter, m_pen, monochrome);
}

}  // namespace vorlen
