// The members of KDWContext that turn a label and its data into pixels.

#include <algorithm>

#include "label/document.h"
#include "label/limits.h"
#include "label/stamps.h"
#include "platform/json/json.h"

namespace vorlen {
namespace {

using platform::Bitmap;

// Print data as a list of records; nothing when it is no such thing.
std::optional<Json::Value> ParseRecords(std::string_view data) {
    std::optional<Json::Value> value = data.empty() ? Json::Value() : platform::ParseJson(data);
    if (!value || value->isNull() || value->isArray()) return value;
    if (!value->isObject()) return std::nullopt;
    Json::Value records;
    records.append(std::move(*value));
    return records;
}

bool IsUnboundTextOrBarcode(const KElement& element) {
    return element.Binding() && element.Binding()->dataSource.empty();
}

// False when memory or time ran out. `stamps` is null when there is only this one label.
bool DrawLabel(const ElementList& elements, bool allElements, const Canvas& canvas, const RenderPass& pass,
               Stamps* stamps) {
    for (const auto& element : elements) {
        if (!allElements && !element->IsPrintable()) continue;
        const Drawing drawing = [&](Painter& painter) { element->Render(painter, pass); };
        const bool drawn = stamps && IsUnboundTextOrBarcode(*element)
                               ? stamps->Draw(canvas, *element, drawing)
                               : canvas.Draw(drawing);
        if (!drawn || pass.time.IsUp()) return false;
    }
    return true;
}

}  // namespace

std::optional<Bitmap> KDWContext::ComposeSheet(bool printDefault, std::string_view data, bool singleColor) {
    const auto fail = [this](int code, std::u16string_view text) {
        Report(code, text);
        return std::nullopt;
    };
    const auto noBitmap = [&] { return fail(-3, u"创建位图失败"); };

    // A print worker serves one sheet after another, and a sheet of many costly labels would hold it.
    const platform::TimeLimit time(m_sheetTime);
    if (m_elements.empty()) return fail(-1, u"没有打印元素");
    const std::optional<Json::Value> records = ParseRecords(data);
    if (!records) return fail(-2, u"打印数据必须的JSON对象或JSON对象数组");
    std::optional<Bitmap> sheet = MakeBitmap(m_paper.SheetPixels(), platform::kWhite);
    if (!sheet) return noBitmap();

    ScriptBudget scripts;
    Stamps stamps;
    const int cells = std::min(static_cast<int>(records->size()), m_paper.Rows() * m_paper.Columns());
    for (int i = 0; i < cells; ++i) {
        const RenderPass pass{.record = (*records)[i],
                              .scripts = scripts,
                              .time = time,
                              .printDefault = printDefault,
                              .monochrome = singleColor};
        // The labels that are left would lose their values without a word.
        if (scripts.IsUsedUp()) return noBitmap();
        const Canvas cell(*sheet, m_paper.CellOffset(i), m_paper.LabelPixels());
        if (!DrawLabel(m_elements, false, cell, pass, cells > 1 ? &stamps : nullptr)) return noBitmap();
    }
    Report(0, u"");
    return sheet;
}

std::optional<Bitmap> KDWContext::RenderBitmap(bool allElements, bool printDefault, std::string_view data) {
    const Extent size = m_paper.LabelPixels();
    std::optional<Bitmap> label = MakeBitmap(size);
    if (!label || !RenderRows(*label, 0, label->Height(), allElements, printDefault, data))
        return std::nullopt;
    return label;
}

bool KDWContext::RenderRows(Bitmap& picture, int top, int bottom, bool allElements, bool printDefault,
                            std::string_view data) {
    const Extent size = m_paper.LabelPixels();
    if (picture.Width() != size.width || picture.Height() != size.height) return false;
    const Json::Value record = platform::ParseJson(data).value_or(Json::Value());
    ScriptBudget scripts;
    const platform::TimeLimit time(kMaxThumbnailTime);
    const RenderPass pass{
        .record = record, .scripts = scripts, .time = time, .printDefault = printDefault, .thumbnail = true};
    // All rows are drawn without a clip of their own, as they always were.
    const bool all = top <= 0 && bottom >= picture.Height();
    const Area rows{0, top, picture.Width(), bottom - top};
    const Canvas canvas(picture, {}, size, all ? std::nullopt : std::optional(rows));
    return canvas.Draw([this](Painter& painter) { m_paper.Draw(painter, false); }) &&
           DrawLabel(m_elements, allElements, canvas, pass, nullptr);
}

}  // namespace vorlen
