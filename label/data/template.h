#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace vorlen {

// {0} is the element's own field, {"name"} any other, and a doubled brace stands for itself.
// A missing field gives nothing; any other use of a brace fails the template.
std::optional<std::string> FillTemplate(std::string_view format, std::string_view dataSource,
                                        const Json::Value& record);

}  // namespace vorlen
