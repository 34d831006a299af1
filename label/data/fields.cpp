#include "label/data/fields.h"

#include <array>
#include <charconv>
#include <limits>

#include "platform/json/json.h"

namespace vorlen {
namespace {

constexpr int kDecimals = 7;

const Json::Value* FindField(const Json::Value& record, std::string_view name) {
    return record.isObject() ? record.find(name.data(), name.data() + name.size()) : nullptr;
}

// Without trailing zeros, but with at least one decimal.
std::string RealText(double number) {
    std::array<char, std::numeric_limits<double>::max_exponent10 + kDecimals + sizeof("-0.")> buffer;
    std::string text(
        buffer.begin(),
        std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed, kDecimals).ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text += '0';
    return text;
}

}  // namespace

std::optional<std::string> GetFieldText(const Json::Value& record, std::string_view name) {
    const Json::Value* field = FindField(record, name);
    if (!field || field->isNull()) return std::nullopt;
    switch (field->type()) {
        case Json::realValue: return RealText(field->asDouble());
        case Json::arrayValue: return "[JsonArray]";
        case Json::objectValue: return "[JsonObject]";
        default: return field->asString();
    }
}

std::optional<std::string> GetRecordFieldText(const Json::Value& data, int index, std::string_view name) {
    if (data.isArray() && index >= 0) return GetFieldText(data[index], name);
    return index == 0 ? GetFieldText(data, name) : std::nullopt;
}

std::optional<std::string> GetFieldJson(const Json::Value& record, std::string_view name) {
    const Json::Value* field = FindField(record, name);
    if (!field || !(field->isArray() || field->isNull())) return std::nullopt;
    return platform::StyledJson(*field);
}

}  // namespace vorlen
