#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The files in the font folders and below them, as they were when this object was made.
class FontFiles {
public:
    explicit FontFiles(const std::vector<std::filesystem::path>& folders);

    // The file of that name, in any letter case; earlier folders win.
    std::optional<std::filesystem::path> Find(std::string_view fileName) const;

private:
    std::map<std::string, std::filesystem::path> m_byLowerCaseName;
};

}  // namespace platform
