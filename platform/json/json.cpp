#include "platform/json/json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace platform {

std::optional<Json::Value> ParseJson(std::string_view text) {
    static const Json::CharReaderBuilder builder = [] {
        Json::CharReaderBuilder strict;
        strict["collectComments"] = false;
        strict["allowTrailingCommas"] = false;
        strict["failIfExtra"] = true;
        strict["stackLimit"] = kMaxJsonDepth;
        return strict;
    }();
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // Nested too deeply.
    }
    return std::nullopt;
}

bool IsInteger(const Json::Value& value) {
    return value.type() != Json::realValue && value.isInt();
}

std::string StyledJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + '\n';
}

}  // namespace platform
