// The fields of a data record, as text.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace vorlen {

// None when the record is no object, or the field is missing or null.
std::optional<std::string> GetFieldText(const Json::Value& record, std::string_view name);

// The same for record `index` of the print data, which is one record or an array of them.
std::optional<std::string> GetRecordFieldText(const Json::Value& data, int index, std::string_view name);

// The JSON text of a field that is an array or null: the rows of a grid.
std::optional<std::string> GetFieldJson(const Json::Value& record, std::string_view name);

}  // namespace vorlen
