/*
 * Turns members of a data record into the text that a label shows. Missing and null fields both
 * give none, whereas arrays and objects give a fixed placeholder. Only GetFieldJson() returns the
 * content of an array.
 */
#include "label/data/fields.h"

#include <array>
#include <charconv>
#include <limits>

#include "label/data/keys.h"
#include "platform/json/json.h"

namespace vorlen {
namespace {

constexpr int kDecimals = 7;

// Without trailing zeros, but with at least one decimal.
std::string RealText(double number) {
    // Room for the longest double: a sign, 309 digits, the point and 7 decimals are 318
    // characters, and this makes 319.
    std::array<char, std::numeric_limits<double>::max_exponent10 + kDecimals + sizeof("-0.")> buffer;
    std::string text(
        buffer.begin(),
        std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed, kDecimals).ptr);
    // 2.5 is written as "2.5000000" and cut to "2.5"; 10.0 is cut to "10." and gets its zero back.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text += '0';
    return text;
}

}  // namespace

std::optional<std::string> GetFieldText(const Json::Value& record, std::string_view name) {
    const Json::Value& field = Keys(record)[name];
    switch (field.type()) {
        case Json::nullValue: return std::nullopt;
        case Json::realValue: return RealText(field.asDouble());
        case Json::arrayValue: return "[JsonArray]";
        case Json::objectValue: return "[JsonObject]";
        default: return field.asString();
    }
}

std::optional<std::string> GetRecordFieldText(const Json::Value& data, int index, std::string_view name) {
    // Past the end of the array JsonCpp yields null, which gives none.
    if (data.isArray() && index >= 0) return GetFieldText(data[index], name);
    return index == 0 ? GetFieldText(data, name) : std::nullopt;
}

std::optional<std::string> GetFieldJson(const Json::Value& record, std::string_view name) {
    const Keys keys(record);
    // Has() is needed because keys[name] is null for a missing field as well.
    if (!keys.Has(name) || !(keys[name].isArray() || keys[name].isNull())) return std::nullopt;
    return platform::StyledJson(keys[name]);
}

}  // namespace vorlen
