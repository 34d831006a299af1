// GS1 item lists: application identifiers (AIs), each with a literal value or the name of a field.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "label/data/format.h"

namespace vorlen {

struct FormatItem {
    std::string code;
    std::string value;
    int type = 0;  // 0: `value` is the value; any other: it names the field that holds it
};

// The well-formed items of a JSON array.
std::vector<FormatItem> ParseItemList(std::string_view format);

// Whether a scanner knows where this AI's value ends without a separator.
bool IsFixedLengthAI(std::string_view code);

// None when the list has no well-formed item.
std::optional<std::string> FormatItemList(FormatStyle style, std::string_view format,
                                          const Json::Value& record);

}  // namespace vorlen
