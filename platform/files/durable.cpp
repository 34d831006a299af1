#include "platform/files/durable.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/base/random.h"
#include "platform/files/listing.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Not made from the target's name, which may already be as long as a name can be.
std::string TemporaryName() {
    return "." + std::to_string(getpid()) + "-" + std::to_string(RandomBelow(1'000'000'000)) + ".tmp";
}

bool IsTemporaryName(std::string_view name) {
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!name.starts_with('.') || !name.ends_with(".tmp")) return false;
    const std::string_view numbers = name.substr(1, name.size() - 5);
    const std::size_t dash = numbers.find('-');
    return dash != numbers.npos && isNumber(numbers.substr(0, dash)) && isNumber(numbers.substr(dash + 1));
}

// Whether the name in the folder still stands for the open file.
bool StillNames(const Descriptor& folder, const fs::path& name, const Descriptor& file) {
    struct stat named, opened;
    return fstatat(folder.Number(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstat(file.Number(), &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

// A new temporary, locked. Between its creation and its lock, another process may find it free and take it
// for abandoned; then it is made again.
Descriptor CreateTemporary(const Descriptor& folder, fs::path& name) {
    constexpr int kAttempts = 8;  // Each loses only to a clean-up that ran in that very instant.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = TemporaryName();
        Descriptor file(folder, name, O_WRONLY | O_CREAT | O_EXCL);
        if (!file) break;
        // A file system without locks keeps every temporary, which is safe.
        TEMP_FAILURE_RETRY(flock(file.Number(), LOCK_EX));
        if (StillNames(folder, name, file)) return file;
    }
    name.clear();  // Never another's, for the destructor to remove.
    return {};
}

Descriptor FolderOf(const fs::path& path) {
    return Descriptor(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
}

// Network file systems lack the no-replace flag, but `link` and `mkdir` claim a name atomically.
bool ClaimThenRename(int fromFolder, const char* from, int toFolder, const char* to) {
    struct stat status;
    if (fstatat(fromFolder, from, &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!S_ISDIR(status.st_mode)) {
        if (linkat(fromFolder, from, toFolder, to, 0) != 0) return false;
        unlinkat(fromFolder, from, 0);
        return true;
    }
    if (mkdirat(toFolder, to, S_IRWXU) != 0) return false;
    if (renameat(fromFolder, from, toFolder, to) == 0) return true;
    unlinkat(toFolder, to, AT_REMOVEDIR);
    return false;
}

// A rename outlasts a power cut only once its folder is on the disk.
bool Rename(const Descriptor& fromFolder, const fs::path& from, const Descriptor& toFolder,
            const fs::path& to, IfExists ifExists) {
    if (!fromFolder || !toFolder || !IsOnePart(from) || !IsOnePart(to)) return false;
    const unsigned flags = ifExists == IfExists::Fail ? RENAME_NOREPLACE : 0;
    if (renameat2(fromFolder.Number(), from.c_str(), toFolder.Number(), to.c_str(), flags) != 0) {
        if (errno != EINVAL ||
            !ClaimThenRename(fromFolder.Number(), from.c_str(), toFolder.Number(), to.c_str())) {
            return false;
        }
    }
    fsync(toFolder.Number());
    return true;
}

}  // namespace

PendingFile::PendingFile(const fs::path& target) : PendingFile(FolderOf(target), target.filename()) {}

PendingFile::PendingFile(Descriptor folder, fs::path name)
    : m_folder(std::move(folder)), m_name(std::move(name)), m_file(CreateTemporary(m_folder, m_temporary)) {}

PendingFile::~PendingFile() {
    if (m_folder) unlinkat(m_folder.Number(), m_temporary.c_str(), 0);
}

bool PendingFile::Append(ByteView bytes) {
    if (m_file && !m_file.WriteAll(bytes)) m_file = {};
    return static_cast<bool>(m_file);
}

bool PendingFile::Sync() {
    if (m_file && fsync(m_file.Number()) != 0) m_file = {};
    return static_cast<bool>(m_file);
}

bool PendingFile::Commit(IfExists ifExists) {
    // A file that its owner made private stays private.
    struct stat old;
    if (m_file && fstatat(m_folder.Number(), m_name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(old.st_mode)) {
        fchmod(m_file.Number(), old.st_mode & ACCESSPERMS);
    }
    if (!Sync()) return false;
    // Closed only after the rename: without its lock, the temporary would count as abandoned.
    const Descriptor file = std::move(m_file);
    return Rename(m_folder, m_temporary, m_folder, m_name, ifExists);
}

void RemoveAbandonedTemporaries(const Descriptor& folder) {
    for (const FolderEntry& entry : ListFolder(folder, EntryKind::File, IsTemporaryName)) {
        const Descriptor file(folder, entry.name, O_RDONLY | O_NONBLOCK);
        if (file && flock(file.Number(), LOCK_EX | LOCK_NB) == 0 && StillNames(folder, entry.name, file)) {
            unlinkat(folder.Number(), entry.name.c_str(), 0);
        }
    }
}

bool WriteFileDurably(const fs::path& path, ByteView bytes, IfExists ifExists) {
    PendingFile file(path);
    return file.Append(bytes) && file.Commit(ifExists);
}

bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    return Rename(FolderOf(from), from.filename(), FolderOf(to), to.filename(), IfExists::Fail);
}

bool RenameNoReplace(const Descriptor& fromFolder, const fs::path& from, const Descriptor& toFolder,
                     const fs::path& to) {
    return Rename(fromFolder, from, toFolder, to, IfExists::Fail);
}

bool CopyNoReplace(const Descriptor& fromFolder, const fs::path& from, const Descriptor& toFolder,
                   const fs::path& to) {
    const Descriptor source(fromFolder, from, O_RDONLY | O_NONBLOCK);
    struct stat status;
    if (!source || fstat(source.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    PendingFile copy(toFolder.Duplicate(), to);
    std::array<std::uint8_t, 65536> chunk;
    while (true) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(source.Number(), chunk.data(), chunk.size()));
        if (count == 0) return copy.Commit(IfExists::Fail);
        if (count < 0 || !copy.Append(ByteView(chunk.data(), count))) return false;
    }
}

}  // namespace platform
