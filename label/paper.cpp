/*
 * Reads the label stock from JSON, converts its measurements to tenths and pixels, and works out
 * where labels lie on a sheet. Setup describes both directions as axes of one shape, so the same
 * sums serve either direction in either unit. Margins are converted with the dpi that Setup
 * stores, so Setup has to come first.
 */
#include "label/paper.h"

#include <algorithm>

#include "label/limits.h"

namespace vorlen {

std::optional<PaperRecord> ReadPaper(const Json::Value& paper) {
    constexpr Range kLabelSide{100};
    constexpr Range kLabelCount{2, 100};

    const Keys keys(paper);
    PaperRecord record;
    if (!keys.Read("width", record.width, kLabelSide) || !keys.Read("height", record.height, kLabelSide) ||
        !keys.Read("dpi", record.dpi, kPositive) || !keys.ReadNotEmpty("language", record.language)) {
        return std::nullopt;
    }
    keys.Read("left", record.left, kPositive);
    keys.Read("top", record.top, kPositive);
    keys.Read("right", record.right, kPositive);
    keys.Read("bottom", record.bottom, kPositive);
    keys.Read("row", record.rows, kLabelCount);
    keys.Read("column", record.columns, kLabelCount);
    keys.Read("rowspacing", record.rowSpacing, kPositive);
    keys.Read("colspacing", record.columnSpacing, kPositive);
    keys.Read("color", record.color, {0, kWhite});
    keys.Read("corner", record.corner, kPositive);
    // The remainder keeps its sign: 450 becomes 90, but -90 stays -90. An angle such as 45 leaves
    // the default.
    if (int rotate = 0; keys.Read("rotate", rotate) && rotate % 90 == 0) record.rotate = rotate % 360;
    return record;
}

void KPaper::Setup(int dpi, const PaperRecord& record) {
    const auto length = [dpi](int hundredths) { return PaperLength(hundredths, dpi); };
    m_across = {length(record.left), length(record.width), length(record.columnSpacing), length(record.right),
                std::max(record.columns, 1)};
    m_down = {length(record.top), length(record.height), length(record.rowSpacing), length(record.bottom),
              std::max(record.rows, 1)};
    m_dpi = dpi;
    m_color = record.color;
    // PaperLength stops only at the largest int, so the radius needs a cap of its own.
    m_corner = std::min(length(record.corner).device, kMaxDeviceLength);
    m_rotate = record.rotate;
}

bool KPaper::SetMargin(Length& margin, int hundredths) {
    if (hundredths < 0) return false;
    margin = PaperLength(hundredths, m_dpi);
    return true;
}

std::int64_t KPaper::Axis::Start(int cell, Unit unit) const {
    // Widened before adding, since two lengths near the largest int would overflow. With 10
    // before, labels of 300 and spacing of 20, cell 2 starts at 10 + 2 * 320 = 650.
    return before.*unit + cell * (std::int64_t{label.*unit} + spacing.*unit);
}

std::int64_t KPaper::Axis::Total(Unit unit) const {
    // No spacing follows the last label: three such labels with 10 after them take 650 + 300 + 10
    // = 960.
    return Start(count - 1, unit) + label.*unit + after.*unit;
}

Extent KPaper::CellOffset(int index) const {
    return {m_across.Start(index % Columns(), &Length::device),
            m_down.Start(index / Columns(), &Length::device)};
}

void KPaper::Draw(Painter& painter, bool) const {
    constexpr Color kBehindCorners = 0xC0C0C0;
    const int width = m_across.label.device;
    const int height = m_down.label.device;
    if (width < 2 || height < 2) return;

    cairo_t* context = painter.Context();
    const SavedState saved(painter);
    // The half pixel puts the one-pixel outline on whole pixels, so it stays sharp and inside the
    // label.
    cairo_rectangle(context, 0.5, 0.5, width - 1, height - 1);
    if (m_corner > 0) {
        Fill(painter, kBehindCorners);
        cairo_new_path(context);
        TraceRoundedRectangle(painter, width, height, m_corner);
    }
    Fill(painter, m_color);
    Stroke(painter, {.width = 1}, false);
}

}  // namespace vorlen
