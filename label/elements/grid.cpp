/*
 * Draws a table with a header row above rows filled from a JSON array in the record. The
 * constructor parses the columns once; Render replaces m_data with the field's array, while Draw
 * reuses what m_data holds, and both end in DrawRows. That takes the geometry from MakeRuling,
 * draws the lines, and fills the cells through CellText and DrawCell. Ruling::columns must keep
 * the order and length of m_cells, because one index serves both.
 */
#include "label/elements/grid.h"

#include <algorithm>
#include <cmath>

#include "label/data/fields.h"
#include "paths/numeric.h"
#include "paths/text/path_text_multi_line.h"
#include "paths/text/path_text_single_line.h"
#include "platform/json/json.h"

namespace vorlen {
namespace {

using PathLib::HAlign;

std::optional<GridCell> ReadColumn(const Keys& keys) {
    GridCell column;
    int align = 0;
    if (!keys.Read("Name", column.name) || !keys.Read("Value", column.value) ||
        !keys.Read("DataSource", column.dataSource) || !keys.Read("Align", align) ||
        !keys.Read("Weight", column.weight)) {
        return std::nullopt;
    }
    // Other numbers keep the default alignment, so the cast sees just these two values.
    if (align == 1 || align == 2) column.align = HAlign{align};
    keys.Read("Multiline", column.multiline);
    // A format counts only beside a readable "FormatType"; otherwise the column shows its field
    // unformatted.
    if (keys.Read("FormatType", column.formatType)) keys.Read("Format", column.format);
    return column;
}

}  // namespace

// No height is read: record.height stays 0, and GetBounds adds up the rows instead.
std::optional<GridRecord> ReadGridRecord(const Keys& keys) {
    GridRecord record;
    if (!ReadPlace(keys, record) || !keys.Read("width", record.width, kNotNegative) ||
        !keys.Read("rowHeight", record.rowHeight, kNotNegative) ||
        !keys.Read("rowType", record.rowType, kNotNegative) ||
        !keys.Read("rowCount", record.rowCount, kNotNegative) ||
        !keys.Read("borderWidth", record.border.thickness, kNotNegative) ||
        !keys.Read("fontSize", record.fontSize, kPositive) ||
        !keys.ReadNotEmpty("dataSource", record.dataSource) || !keys.ReadNotEmpty("detail", record.detail)) {
        return std::nullopt;
    }
    // ReadPlace may have read an angle, but a grid is not rotated.
    record.orient = 0;
    keys.Read("font", record.font);
    keys.Read("borderColor", record.border.color, kPositive);
    keys.Read("borderStyle", record.border.style, kPositive);
    keys.Read("textColor", record.textColor, kPositive);
    return record;
}

KGrid::KGrid(int dpi, const GridRecord& record, const PathLib::PathFont* font)
    : KBoxedElement(ElementType::Grid, dpi, record),
      m_rowHeight(ElementLength(record.rowHeight, dpi)),
      m_rowPerRecord(record.rowType != 0),
      m_rowCount(std::min(record.rowCount, kMaxDivisions)),
      m_border(Pen::From(record.border, dpi)),
      m_font(font),
      m_fontSize(ElementLength(record.fontSize, dpi).device),
      m_textColor(record.textColor),
      m_dataSource(record.dataSource) {
    SetColumns(record.detail);
}

// Text that is not an array, or has too many columns, leaves m_cells empty, and MakeRuling then
// yields nothing to draw. A single invalid column is skipped, and the others share its width.
void KGrid::SetColumns(std::string_view detail) {
    m_cells.clear();
    const std::optional<Json::Value> columns = platform::ParseJson(detail);
    if (!columns || !columns->isArray() || columns->size() > kMaxDivisions) return;
    for (const Json::Value& item : *columns) {
        if (auto column = ReadColumn(Keys(item))) m_cells.push_back(std::move(*column));
    }
}

// A failed parse empties m_data, so the rows of an earlier record do not remain.
bool KGrid::SetData(std::string_view rows) {
    std::optional<Json::Value> data = platform::ParseJson(rows);
    m_data = data ? std::move(*data) : Json::Value();
    return data.has_value();
}

// With a rowCount of 10 and 3 records, this is 3 when rows follow the records, and otherwise 10,
// of which 7 stay blank.
int KGrid::ShownRows() const {
    return m_rowPerRecord ? std::min(m_rowCount, RecordCount()) : m_rowCount;
}

Bounds KGrid::GetBounds() const {
    Bounds bounds = KBoxedElement::GetBounds();
    // The <= adds the header: 3 shown rows make the grid 4 row heights tall. Adding whole Lengths
    // keeps the device and logical units in step.
    for (int row = 0; row <= ShownRows(); ++row) bounds.bottom += m_rowHeight;
    return bounds;
}

std::optional<Ruling> KGrid::MakeRuling() const {
    double weights = 0;
    for (const GridCell& column : m_cells) weights += column.weight;
    // Also the way out for a grid without columns, and it keeps the division by weights below from
    // meeting zero.
    if (weights <= 0) return std::nullopt;

    // Rows that are left out here lie far below any label.
    const int rowHeight = m_rowHeight.device;
    // The + 1 is the header. A row height of 0 is allowed, hence the max before dividing.
    const int rows = std::min(ShownRows() + 1, 2 * kMaxDeviceLength / std::max(rowHeight, 1));
    Ruling ruling{.width = Width(), .height = rows * rowHeight, .rows = std::vector(rows, rowHeight)};
    double edge = 0;
    for (const GridCell& column : m_cells) {
        // Columns are rounded one by one: at width 101, weights 1, 1 and 2 give 25.25, 25.25 and
        // 50.5, hence 25, 25 and 51.
        const double width = RoundHalfAway(static_cast<double>(Width()) * column.weight / weights);
        edge += width;
        // With the edges before and after it within the limit, a width is at most twice
        // kMaxDeviceLength, so the cast to int below cannot overflow.
        if (std::abs(edge) > kMaxDeviceLength) return std::nullopt;  // Weights may be negative.
        ruling.columns.push_back(static_cast<int>(width));
    }
    return ruling;
}

void KGrid::Render(Painter& painter, const RenderPass& pass) {
    // A record without the field counts as an empty array, which leaves the header and any fixed
    // blank rows.
    SetData(GetFieldJson(pass.record, m_dataSource).value_or("[]"));
    DrawRows(painter, pass);
}

void KGrid::Draw(Painter& painter, bool monochrome) const {
    // Outside a pass there is no shared budget, so each call starts its own. The cells read m_data
    // directly, not through the pass's record.
    ScriptBudget scripts;
    const platform::TimeLimit time(kMaxPrintTime);
    DrawRows(painter, {.record = m_data, .scripts = scripts, .time = time, .monochrome = monochrome});
}

void KGrid::DrawRows(Painter& painter, const RenderPass& pass) const {
    const std::optional<Ruling> ruling = MakeRuling();
    if (!ruling) return;
    const ElementFrame frame(painter, m_box);
    ruling->Draw(painter, m_border, pass.monochrome);

    // Header cells take no alignment, wrapping or scaling from their column.
    const GridCell header{.align = HAlign::Centre};
    // The ruling's rows include the header, hence the - 1. With 11 ruled rows and 3 records, three
    // rows below the header get text.
    const int filledRows = std::min(static_cast<int>(ruling->rows.size()) - 1, RecordCount());
    const double height = m_rowHeight.device;
    // Row -1 is the header at y = 0, so record 0 starts one row height down.
    for (int row = -1; row < filledRows; ++row) {
        PathLib::Rect cell{.y = (row + 1) * height, .height = height};
        // Time is checked before each cell; once it is up, the remaining cells stay empty inside
        // lines that are already drawn.
        for (std::size_t i = 0; i < m_cells.size() && !pass.time.IsUp(); ++i, cell.x += cell.width) {
            const GridCell& column = m_cells[i];
            cell.width = ruling->columns[i];
            DrawCell(painter, row < 0 ? header : column, cell,
                     row < 0 ? column.name : CellText(column, row, pass.scripts), pass.monochrome);
        }
    }
}

std::string KGrid::CellText(const GridCell& column, int row, ScriptBudget& scripts) const {
    // A column without a field repeats its fixed value in every filled row.
    if (column.dataSource.empty()) return column.value;
    if (column.format.empty()) return GetRecordFieldText(m_data, row, column.dataSource).value_or("");
    return FormatValue(FormatStyle::Text, column.formatType, column.format, column.dataSource, m_data[row],
                       scripts)
        .value_or("");
}

void KGrid::DrawCell(Painter& painter, const GridCell& column, const PathLib::Rect& cell,
                     std::string_view text, bool monochrome) const {
    if (!m_font || !IsDrawable(text)) return;
    const double inset = m_border.width;
    // Above zero wraps the text, below zero turns on autoScale for a single line, and zero does
    // neither.
    const bool wrapped = column.multiline > 0;
    PathLib::PathTextMultiLine lines(m_font);
    PathLib::PathTextSingleLine line(m_font);
    // Both layouts live until the end of the method, so the reference to the chosen one stays
    // valid.
    PathLib::PathText& layout = wrapped ? static_cast<PathLib::PathText&>(lines) : line;
    layout.Setup(text, {.autoSize = false,
                        .autoScale = column.multiline < 0,
                        .size = static_cast<double>(m_fontSize),
                        .box = {cell.width - 2 * inset, cell.height - 2 * inset},
                        .horizontal = column.align});

    // cairo_clip can only narrow the clip region. Without restoring the state after each cell, the
    // next cell would be cut to its overlap with this one.
    const SavedState saved(painter);
    painter.Rectangle(cell.x, cell.y, cell.width, cell.height);
    cairo_clip(painter.Context());
    // A single line moves down by half the height the font leaves over, 10 dots for a 20-dot font
    // in a 40-dot row; wrapped text starts at the top.
    painter.Translate(cell.x + inset, cell.y + inset + (wrapped ? 0 : (cell.height - m_fontSize) * 0.5));
    FillLetters(painter, layout.Path(), Ink(m_textColor, monochrome));
}

}  // namespace vorlen
