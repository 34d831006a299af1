#pragma once

#include <string>
#include <string_view>
#include <vector>

// The parameters after the program's name. The first is the start address; the others have no meaning yet.
struct CWzdCommandLineInfo {
    void ParseParam(std::string_view parameter) {
        if (parameter.starts_with('-') || parameter.starts_with('/')) parameter.remove_prefix(1);
        m_params.emplace_back(parameter);
    }

    std::vector<std::string> m_params;
};
