/*
 * Walks the font folders once, in the constructor, and afterwards answers look-ups from a map
 * without touching the disk.
 */
#include "platform/system/font_files.h"

#include "platform/base/ascii.h"

namespace platform {

namespace fs = std::filesystem;

FontFiles::FontFiles(const std::vector<fs::path>& folders) {
    constexpr auto kOptions = fs::directory_options::skip_permission_denied;
    for (const fs::path& folder : folders) {
        std::error_code error;
        // An error ends the walk of this folder alone; files found before it stay listed.
        for (fs::recursive_directory_iterator entry(folder, kOptions, error), end; !error && entry != end;
             entry.increment(error)) {
            // `emplace` keeps an existing entry, which is what lets earlier folders win.
            m_byLowerCaseName.emplace(AsciiLowerCase(entry->path().filename().native()), entry->path());
        }
    }
}

std::optional<fs::path> FontFiles::Find(std::string_view fileName) const {
    const auto found = m_byLowerCaseName.find(AsciiLowerCase(fileName));
    if (found == m_byLowerCaseName.end()) return std::nullopt;
    return found->second;
}

}  // namespace platform
