/*
 * Expands a template in one pass from left to right. FillTemplate copies the literal text, hands
 * what lies between two braces to PlaceholderField, and appends the text of the field it names. A
 * failure at any point discards what was built so far.
 */
#include "label/data/template.h"

#include "label/data/fields.h"
#include "label/data/format.h"

namespace vorlen {
namespace {

constexpr auto kNowhere = std::string_view::npos;

// The field that the text between two braces names.
std::optional<std::string_view> PlaceholderField(std::string_view text, std::string_view dataSource) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == kNowhere) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);

    if (text == "0") return dataSource;
    // The second quote must be the last character, so "a"b" is refused, and so is an empty name.
    if (text.size() > 2 && text.front() == '"' && text.find('"', 1) == text.size() - 1)
        return text.substr(1, text.size() - 2);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FillTemplate(std::string_view format, std::string_view dataSource,
                                        const Json::Value& record) {
    std::string text;
    for (std::size_t brace; (brace = format.find_first_of("{}")) != kNowhere;) {
        text += format.substr(0, brace);
        format.remove_prefix(brace);

        // A neighbouring equal brace is an escape: {{0}} gives {, then 0, then }, hence the text
        // {0}.
        const std::size_t next = format.find_first_of("{}", 1);
        if (next == 1 && format[0] == format[1]) {
            text += format[0];
        } else {
            if (format[0] != '{' || next == kNowhere || format[next] != '}') return std::nullopt;
            const auto field = PlaceholderField(format.substr(1, next - 1), dataSource);
            if (!field) return std::nullopt;
            text += GetFieldText(record, *field).value_or("");
        }
        // Tested after each brace, so repeating a large field cannot grow the text with the number
        // of placeholders.
        if (text.size() > kMaxFormattedBytes) return std::nullopt;
        format.remove_prefix(next + 1);
    }
    return text += format;
}

}  // namespace vorlen
