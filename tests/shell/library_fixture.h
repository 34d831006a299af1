#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "shell/bridge_result.h"
#include "tests/support/files.h"

namespace test {

// "500 标签不存在！"
inline std::string Said(const BridgeResult& result) {
    return std::to_string(result.ret) + " " + platform::ToUtf8(result.msg);
}

// That member of each object of the array.
inline std::vector<std::string> Column(const Json::Value& array, const char* key) {
    std::vector<std::string> values;
    for (const Json::Value& item : array) values.push_back(item[key].asString());
    return values;
}

// A program folder with a data folder in it.
class FilesFolderTest : public testing::Test {
protected:
    // Every file below the program folder with its content, and every folder.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_program.Path())) {
            contents[entry.path()] = entry.is_regular_file() ? ReadFile(entry) : "";
        }
        return contents;
    }

    const TempFolder m_program;
    const std::filesystem::path m_files = m_program / "Files";
};

}  // namespace test
