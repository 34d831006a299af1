// What a bound element shows for a record: a template, a Lua function or a list of GS1 items.
#pragma once

#include <json/value.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "label/data/script_budget.h"

namespace vorlen {

// Who will show the text. Only item lists differ by it.
enum class FormatStyle { Text, Linear, TwoDimensional };

// Values of an element's "formatType". Any other is a template.
constexpr int kLuaFormat = 1;
constexpr int kItemListFormat = 2;

// A format can repeat a long field many times; no label has room for a megabyte of text.
constexpr std::size_t kMaxFormattedBytes = 1 << 20;

// None when the format fails, or the record is neither an object nor null.
std::optional<std::string> FormatValue(FormatStyle style, int formatType, std::string_view format,
                                       std::string_view dataSource, const Json::Value& record,
                                       ScriptBudget& budget);

}  // namespace vorlen
