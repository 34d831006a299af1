#pragma once

#include <map>
#include <optional>
#include <string>

namespace vorlen {

// Lists, for each flow, the data sources that it numbers: the JSON text that a cloud print uploads.
// None when no data source belongs to a flow.
std::optional<std::string> FlowDataSourceText(const std::map<std::string, std::string>& flowOfDataSource);

}  // namespace vorlen
