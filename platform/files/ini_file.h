#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A UTF-8 settings file of "[section]" and "key=value" lines. Every call reads the disk afresh and
// every change replaces the file atomically, so other threads and programs may read it at any time.
//
// Any text is a good section name: brackets, control characters and "%" are stored as %XX. Sections
// and keys are found without regard to case, as the spooler finds the printers that sections are named after.
class IniFile {
public:
    struct Setting {
        std::string_view key;
        std::string value;
    };

    explicit IniFile(std::filesystem::path path) : m_path(std::move(path)) {}

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // The number that the value begins with; 0 if there is none, `missing` without the key.
    int GetInt(std::string_view section, std::string_view key, int missing = 0) const;

    // Stores all the settings or none, and keeps every other line, comments included.
    // A value cannot hold a line break.
    bool Set(std::string_view section, std::initializer_list<Setting> settings) const;

private:
    std::filesystem::path m_path;
};

}  // namespace platform
