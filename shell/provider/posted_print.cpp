#include "shell/provider/posted_print.h"

#include <cmath>
#include <limits>

#include "platform/base/unicode.h"
#include "platform/json/json.h"

namespace {

std::optional<std::int32_t> ReadNumber(const Json::Value& body, const char* key) {
    const Json::Value value = body.get(key, 0);
    if (!value.isNumeric() && !value.isBool()) return std::nullopt;
    if (std::abs(value.asDouble()) > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return value.asInt();
}

std::optional<std::string> ReadText(const Json::Value& body, const char* key) {
    if (!body.isMember(key)) return "";
    return body[key].isString() ? std::optional(body[key].asString()) : std::nullopt;
}

std::int32_t ReadMargin(const Json::Value& body, const char* key) {
    return platform::IsInteger(body[key]) ? body[key].asInt() : -1;
}

}  // namespace

std::optional<PrintRequest> ReadPostedPrint(const Json::Value& body) {
    const auto copies = ReadNumber(body, "PrintCount");
    const auto printDefault = ReadNumber(body, "PrintDefault");
    auto label = ReadText(body, "PrintLabel");
    auto data = ReadText(body, "PrintData");
    const auto printer = ReadText(body, "PrintPort");
    if (!copies || !printDefault || !label || !data || !printer) return std::nullopt;
    return PrintRequest{
        .copies = *copies,
        .printDefault = *printDefault,
        .marginLeft = ReadMargin(body, "MarginLeft"),
        .marginTop = ReadMargin(body, "MarginTop"),
        .marginRight = ReadMargin(body, "MarginRight"),
        .marginBottom = ReadMargin(body, "MarginBottom"),
        .labelBase64 = std::move(*label),
        .printData = std::move(*data),
        .printerName = platform::ToUtf16(*printer),
    };
}
