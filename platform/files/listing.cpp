#include "platform/files/listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include "platform/base/handle.h"

namespace platform {

std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder, EntryKind kind,
                                    const std::function<bool(std::string_view)>& wanted) {
    const Handle<DIR, closedir> stream(opendir(folder.c_str()));
    if (!stream) return {};

    const mode_t type = kind == EntryKind::File ? S_IFREG : S_IFDIR;
    std::vector<FolderEntry> entries;
    while (const dirent* entry = readdir(stream.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." || !wanted(name)) continue;
        struct stat status;
        if (fstatat(dirfd(stream.get()), entry->d_name, &status, 0) != 0) continue;
        if ((status.st_mode & S_IFMT) == type) {
            entries.push_back({std::string(name), status.st_mtime});
        }
    }
    return entries;
}

}  // namespace platform
