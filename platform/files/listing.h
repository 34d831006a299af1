#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class EntryKind { File, Folder };

struct FolderEntry {
    std::string name;
    std::time_t modified = 0;
};

// The folder's entries of one kind, links followed, in no order; none when it cannot be read.
// `wanted` sees each name first, so an unwanted entry costs no system call.
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder, EntryKind kind,
                                    const std::function<bool(std::string_view)>& wanted);

}  // namespace platform
