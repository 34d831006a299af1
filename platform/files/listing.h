#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/descriptor.h"

namespace platform {

enum class EntryKind { File, Folder, Link };

struct FolderEntry {
    std::string name;
    std::time_t modified = 0;
};

// The folder's entries of one kind, links followed, in no order; none when it cannot be read.
// `wanted` sees each name first, so an unwanted entry costs no system call.
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder, EntryKind kind,
                                    const std::function<bool(std::string_view)>& wanted);

// The same for an open folder, whose links are entries of their own kind.
std::vector<FolderEntry> ListFolder(const Descriptor& folder, EntryKind kind,
                                    const std::function<bool(std::string_view)>& wanted);

}  // namespace platform
