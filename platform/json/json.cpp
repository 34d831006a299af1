#include "platform/json/json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace platform {
namespace {

// Never too few: each inner value follows a bracket or a comma outside the strings.
std::size_t CountValues(std::string_view text) {
    std::size_t count = 0;
    bool inString = false;
    bool hasComment = false;  // whose quotation marks could hide anything behind them
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') ++at;
            inString = c != '"';
        } else {
            hasComment |= c == '/';
            inString = c == '"' && !hasComment;
            count += c == ',' || c == '[' || c == '{';
        }
    }
    return count;
}

// The library rounds an integer beyond 64 bits to a real.
void KeepLongIntegers(Json::Value& value, std::string_view text) {
    for (Json::Value& inner : value) KeepLongIntegers(inner, text);
    if (value.type() != Json::realValue) return;
    const auto written = text.substr(value.getOffsetStart(), value.getOffsetLimit() - value.getOffsetStart());
    if (written.find_first_of(".eE") == written.npos) value = std::string(written);
}

// The library's writer that can emit UTF-8 also opens a member's array or object on a line of its own.
std::string OpenOnSameLine(std::string_view text) {
    constexpr std::string_view kBreak = " : \n";
    std::string joined;
    for (std::size_t at; (at = text.find(kBreak)) != text.npos;) {
        joined.append(text.substr(0, at)).append(" : ");
        text.remove_prefix(text.find_first_of("[{", at));
    }
    return joined.append(text);
}

}  // namespace

std::optional<Json::Value> ParseJson(std::string_view text, std::size_t maxValues) {
    if (text.size() > maxValues && CountValues(text) > maxValues) return std::nullopt;

    static const Json::CharReaderBuilder builder = [] {
        Json::CharReaderBuilder strict;
        strict["collectComments"] = false;
        strict["allowTrailingCommas"] = false;
        strict["skipBom"] = false;  // or the values' offsets would not count from the start
        strict["failIfExtra"] = true;
        strict["stackLimit"] = kMaxJsonDepth;
        return strict;
    }();
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value value;
        if (!reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return std::nullopt;
        KeepLongIntegers(value, text);
        return value;
    } catch (const Json::Exception&) {
        return std::nullopt;  // Nested too deeply.
    }
}

bool IsInteger(const Json::Value& value) {
    return value.type() != Json::realValue && value.isInt();
}

std::string StyledJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    builder["emitUTF8"] = true;
    builder["commentStyle"] = "None";  // or short arrays would not stay on one line
    return OpenOnSameLine(Json::writeString(builder, value)) + '\n';
}

}  // namespace platform
