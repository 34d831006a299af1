/*
 * Lists a directory's entries by asking `wanted` about the name, then the system about the type.
 * Both public overloads open a stream and pass it to one shared loop. They differ in the stat
 * flags: the path overload follows links, so it finds nothing for EntryKind::Link.
 */
#include "platform/files/listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/handle.h"

namespace platform {
namespace {

using Stream = Handle<DIR, closedir>;

constexpr mode_t kTypes[] = {S_IFREG, S_IFDIR, S_IFLNK};  // In the order of the kinds.

std::vector<FolderEntry> List(const Stream& stream, EntryKind kind,
                              const std::function<bool(std::string_view)>& wanted, int statFlags) {
    if (!stream) return {};
    const mode_t type = kTypes[static_cast<int>(kind)];
    std::vector<FolderEntry> entries;
    while (const dirent* entry = readdir(stream.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." || !wanted(name)) continue;
        struct stat status;
        // An entry deleted since readdir, or a followed link without a target, is left out and the
        // listing goes on.
        if (fstatat(dirfd(stream.get()), entry->d_name, &status, statFlags) != 0) continue;
        if ((status.st_mode & S_IFMT) == type) {
            entries.push_back({std::string(name), status.st_mtime});
        }
    }
    return entries;
}

}  // namespace

std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder, EntryKind kind,
                                    const std::function<bool(std::string_view)>& wanted) {
    return List(Stream(opendir(folder.c_str())), kind, wanted, 0);
}

std::vector<FolderEntry> ListFolder(const Descriptor& folder, EntryKind kind,
                                    const std::function<bool(std::string_view)>& wanted) {
    if (!folder) return {};
    // closedir closes the stream's number, so the stream gets a copy and the caller's folder stays
    // open.
    const int number = fcntl(folder.Number(), F_DUPFD_CLOEXEC, 0);
    const Stream stream(number < 0 ? nullptr : fdopendir(number));
    if (!stream) {
        // fdopendir takes over the number only when it succeeds.
        if (number >= 0) close(number);
        return {};
    }
    rewinddir(stream.get());  // The copy shares its place with the folder's own number.
    return List(stream, kind, wanted, AT_SYMLINK_NOFOLLOW);
}

}  // namespace platform
