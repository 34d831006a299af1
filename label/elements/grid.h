#pragma once

#include <optional>
#include <string>
#include <vector>

#include "label/elements/table.h"
#include "paths/text/path_text.h"

namespace vorlen {

// The height follows from the rows, and a grid is never turned.
struct GridRecord : BoxedRecord {
    int rowHeight = 0;
    int rowType = 0;  // 0: always `rowCount` rows. Otherwise one for each record, at most `rowCount`.
    int rowCount = 0;
    PenRecord border;
    std::string font;
    int fontSize = 0;
    Color textColor = kBlack;
    std::string dataSource;
    std::string detail;  // The columns, as JSON text.
};

std::optional<GridRecord> ReadGridRecord(const Keys& keys);

// One column.
struct GridCell {
    std::string name;
    std::string value;  // Shown when there is no `dataSource`.
    std::string dataSource;
    std::string format;
    int formatType = 0;
    PathLib::HAlign align = PathLib::HAlign::Left;
    int weight = 0;     // Its share of the width.
    int multiline = 0;  // Above 0: wrapped. Below 0: one line, squeezed to fit.
};

// A table with a header, whose rows come from a field that holds an array of records.
class KGrid : public KBoxedElement {
public:
    KGrid(int dpi, const GridRecord& record, const PathLib::PathFont* font);

    // Both take JSON text.
    void SetColumns(std::string_view detail);
    bool SetData(std::string_view rows);

    void Draw(Painter& painter, bool monochrome) const override;
    void Render(Painter& painter, const RenderPass& pass) override;

private:
    Bounds GetBounds() const override;
    int RecordCount() const { return m_data.isArray() ? static_cast<int>(m_data.size()) : 0; }
    int ShownRows() const;

    // Nothing when there are no columns to draw.
    std::optional<Ruling> MakeRuling() const;
    void DrawRows(Painter& painter, const RenderPass& pass) const;
    std::string CellText(const GridCell& column, int row, ScriptBudget& scripts) const;
    void DrawCell(Painter& painter, const GridCell& column, const PathLib::Rect& cell, std::string_view text,
                  bool monochrome) const;

    Length m_rowHeight;
    bool m_rowPerRecord;
    int m_rowCount;
    Pen m_border;
    const PathLib::PathFont* m_font;
    int m_fontSize;
    Color m_textColor;
    std::string m_dataSource;
    std::vector<GridCell> m_cells;
    Json::Value m_data;
};

}  // namespace vorlen
