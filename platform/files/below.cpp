#include "platform/files/below.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY;

// Each part is opened in the one before it, and none through a link.
Descriptor OpenBelow(const Descriptor& folder, const fs::path& relative, int flags) {
    if (relative.empty() || relative.is_absolute()) return {};
    Descriptor current = folder.Duplicate();
    for (auto part = relative.begin(); current && part != relative.end(); ++part) {
        const bool isLast = std::next(part) == relative.end();
        current = Descriptor(current, *part, isLast ? flags : kFolderFlags);
    }
    return current;
}

}  // namespace

Descriptor OpenFolder(const fs::path& folder) {
    return Descriptor(folder, kFolderFlags);
}

Descriptor OpenFolder(const Descriptor& folder, const fs::path& relative) {
    return OpenBelow(folder, relative, kFolderFlags);
}

std::optional<EntryKind> KindOf(const Descriptor& folder, const fs::path& name) {
    struct stat status;
    if (!folder || fstatat(folder.Number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return {};
    switch (status.st_mode & S_IFMT) {
        case S_IFREG: return EntryKind::File;
        case S_IFDIR: return EntryKind::Folder;
        case S_IFLNK: return EntryKind::Link;
        default: return {};
    }
}

std::optional<Bytes> ReadFileBelow(const Descriptor& folder, const fs::path& relative) {
    // Opening a pipe would wait for a writer.
    const Descriptor file = OpenBelow(folder, relative, O_RDONLY | O_NONBLOCK);
    struct stat status;
    if (!file || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) {
        return std::nullopt;
    }
    // The size is the open file's, since a save may replace the one under that name at any time.
    Bytes bytes(static_cast<std::size_t>(status.st_size));
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count =
            TEMP_FAILURE_RETRY(read(file.Number(), bytes.data() + done, bytes.size() - done));
        if (count <= 0) return std::nullopt;
        done += static_cast<std::size_t>(count);
    }
    return bytes;
}

bool RemoveFile(const Descriptor& folder, const fs::path& name) {
    return folder && name == name.filename() && unlinkat(folder.Number(), name.c_str(), 0) == 0;
}

}  // namespace platform
