#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

#include "label/data/script_budget.h"

namespace vorlen {

// Runs a Lua chunk in a new sandbox and calls its global function `format` with the record as a table.
// None when the script raises an error, breaks a bound, or returns neither a string nor a number.
std::optional<std::string> RunFormatScript(std::string_view script, const Json::Value& record,
                                           ScriptBudget& budget);

}  // namespace vorlen
