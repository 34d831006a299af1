/*
 * Turns the map from data source to flow around and writes it as a JSON array with one entry per
 * flow: {a: 1, b: 1, c: 2} gives flow 1 with [a, b] and flow 2 with [c].
 */
#include "label/data/flow_source.h"

#include "platform/json/json.h"

namespace vorlen {

std::optional<std::string> FlowDataSourceText(const std::map<std::string, std::string>& flowOfDataSource) {
    if (flowOfDataSource.empty()) return std::nullopt;

    std::map<std::string, Json::Value> dataSourcesOfFlow;
    for (const auto& [dataSource, flow] : flowOfDataSource) dataSourcesOfFlow[flow].append(dataSource);

    Json::Value flows;
    for (auto& [flow, dataSources] : dataSourcesOfFlow) {
        Json::Value& entry = flows.append(Json::objectValue);
        entry["flow_id"] = flow;
        entry["datasource"] = std::move(dataSources);
    }
    return platform::StyledJson(flows);
}

}  // namespace vorlen
