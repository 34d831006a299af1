/*
 * Hands a format to the Lua runner, the item list or the template, whichever its type selects, and
 * passes on their result.
 */
#include "label/data/format.h"

#include "label/data/item_list.h"
#include "label/data/script.h"
#include "label/data/template.h"

namespace vorlen {

std::optional<std::string> FormatValue(FormatStyle style, int formatType, std::string_view format,
                                       std::string_view dataSource, const Json::Value& record,
                                       ScriptBudget& budget) {
    // Checked once for all three formatters, so none of them meets an array or a bare value as its
    // record.
    if (!record.isObject() && !record.isNull()) return std::nullopt;
    switch (formatType) {
        case kLuaFormat: return RunFormatScript(format, record, budget);
        case kItemListFormat: return FormatItemList(style, format, record);
        default: return FillTemplate(format, dataSource, record);
    }
}

}  // namespace vorlen
