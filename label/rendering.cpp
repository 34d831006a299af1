// The members of KDWContext that turn a label and its data into pixels.

#include <algorithm>

#include "label/document.h"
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

}  // namespace

bool KDWContext::DrawElements(const Canvas& canvas, const RenderPass& pass, bool allElements) {
    return std::ranges::all_of(m_elements, [&](const auto& element) {
        if (!allElements && !element->IsPrintable()) return true;
        return canvas.Draw([&](Painter& painter) { element->Render(painter, pass); }) && !pass.time.IsUp();
    });
}

std::optional<Bitmap> KDWContext::ComposeSheet(bool printDefault, std::string_view data, bool singleColor) {
    const auto fail = [this](int code, std::u16string_view text) {
        Report(code, text);
        return std::nullopt;
    };
    const auto noBitmap = [&] { return fail(-3, u"创建位图失败"); };

    if (m_elements.empty()) return fail(-1, u"没有打印元素");
    const std::optional<Json::Value> records = ParseRecords(data);
    if (!records) return fail(-2, u"打印数据必须的JSON对象或JSON对象数组");
    std::optional<Bitmap> sheet = MakeBitmap(m_paper.SheetPixels());
    if (!sheet) return noBitmap();
    sheet->Fill(platform::kWhite);

    ScriptBudget scripts;
    const int cells = std::min(static_cast<int>(records->size()), m_paper.Rows() * m_paper.Columns());
    for (int i = 0; i < cells; ++i) {
        const RenderPass pass{.record = (*records)[i],
                              .scripts = scripts,
                              .printDefault = printDefault,
                              .monochrome = singleColor};
        if (!DrawElements({*sheet, m_paper.CellOffset(i), m_paper.LabelPixels()}, pass, false))
            return noBitmap();
    }
    Report(0, u"");
    return sheet;
}

std::optional<Bitmap> KDWContext::RenderBitmap(bool allElements, bool printDefault, std::string_view data) {
    const Extent size = m_paper.LabelPixels();
    std::optional<Bitmap> label = MakeBitmap(size);
    if (!label) return std::nullopt;

    const Json::Value record = platform::ParseJson(data).value_or(Json::Value());
    ScriptBudget scripts;
    const RenderPass pass{
        .record = record, .scripts = scripts, .printDefault = printDefault, .thumbnail = true};
    const Canvas canvas(*label, {}, size);
    if (!canvas.Draw([this](Painter& painter) { m_paper.Draw(painter, false); }) ||
        !DrawElements(canvas, pass, allElements)) {
        return std::nullopt;
    }
    return label;
}

}  // namespace vorlen
