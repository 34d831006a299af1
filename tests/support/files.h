#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/graphics/bitmap.h"

namespace test {

// A new, empty folder that goes, with everything in it, at the end of its scope.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Empty when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// Makes the folders on the way too.
void WriteFile(const std::filesystem::path& file, std::string_view content);

// Writes `name`.png into the folder that $TESSALY_PICTURES names, if it is set, for a person to look at.
void KeepPicture(const platform::Bitmap& picture, const std::string& name);

}  // namespace test
