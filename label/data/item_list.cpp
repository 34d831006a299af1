/*
 * Builds the text of a GS1 item list for printing or for encoding in a barcode. The format is
 * parsed into items, each is written with the marks of the style, and values come from the list
 * itself or from the record. Whether a separator is written depends on the item before.
 */
#include "label/data/item_list.h"

#include <algorithm>

#include "label/data/fields.h"
#include "label/data/keys.h"
#include "platform/json/json.h"

namespace vorlen {
namespace {

// Both ends are included and have the same number of digits.
struct CodeRange {
    std::string_view first, last;
};

// The amounts 390d to 393d are not here: their values vary in length.
constexpr CodeRange kFixedLengthAIs[] = {
    {"00", "02"},     {"11", "13"},     {"15", "15"},     {"17", "17"},     {"20", "20"},
    {"402", "402"},   {"410", "415"},   {"422", "422"},   {"424", "426"},   {"3100", "3169"},
    {"3200", "3379"}, {"3400", "3579"}, {"3600", "3699"}, {"7001", "7001"}, {"7003", "7003"},
    {"8001", "8001"}, {"8005", "8006"}, {"8017", "8018"}, {"8100", "8102"},
};

struct Marks {
    std::string_view separator, open, close;
};

Marks MarksOf(FormatStyle style) {
    switch (style) {
        // For Code 128 the full-width colon is FNC1, and the full-width brackets get no bars.
        case FormatStyle::Linear: return {"：", "（", "）"};
        case FormatStyle::TwoDimensional: return {"\x1D", "", ""};
        default: return {"", "(", ")"};
    }
}

}  // namespace

std::vector<FormatItem> ParseItemList(std::string_view format) {
    const auto list = platform::ParseJson(format);
    if (!list || !list->isArray()) return {};

    std::vector<FormatItem> items;
    for (const Json::Value& entry : *list) {
        const Keys keys(entry);
        FormatItem item;
        // An entry counts only with all three keys in the right type; others are dropped without
        // failing the list.
        if (keys.Read("code", item.code) && keys.Read("value", item.value) && keys.Read("type", item.type))
            items.push_back(std::move(item));
    }
    return items;
}

bool IsFixedLengthAI(std::string_view code) {
    // Text comparison alone would accept "310a", which sorts between "3100" and "3169".
    return code.find_first_not_of("0123456789") == std::string_view::npos &&
           std::ranges::any_of(kFixedLengthAIs, [code](const CodeRange& range) {
               // Without the equal length "111" would fall between "11" and "13". With it, the
               // order of the text is the order of the numbers.
               return code.size() == range.first.size() && range.first <= code && code <= range.last;
           });
}

std::optional<std::string> FormatItemList(FormatStyle style, std::string_view format,
                                          const Json::Value& record) {
    const std::vector<FormatItem> items = ParseItemList(format);
    if (items.empty()) return std::nullopt;

    const Marks marks = MarksOf(style);
    std::string text;
    // True at first, so the text opens with a separator. For the codes 01, 10 and 21 the next one
    // stands before 21 only, since 01 has a fixed length and 10 has not.
    bool needsSeparator = true;
    for (const FormatItem& item : items) {
        if (needsSeparator) text += marks.separator;
        text.append(marks.open).append(item.code).append(marks.close);
        // A missing field leaves the value empty, but its code is still written.
        text += item.type == 0 ? item.value : GetFieldText(record, item.value).value_or("");
        // Checked after each item, and an overlong text is given up rather than cut, which would
        // change what it encodes.
        if (text.size() > kMaxFormattedBytes) return std::nullopt;
        needsSeparator = !IsFixedLengthAI(item.code);
    }
    return text;
}

}  // namespace vorlen
