#include "platform/files/durable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/base/random.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Not made from the target's name, which may already be as long as a name can be.
std::string TemporaryName() {
    return "." + std::to_string(getpid()) + "-" + std::to_string(RandomBelow(1'000'000'000)) + ".tmp";
}

// A rename outlasts a power cut only once its folder is on the disk.
void SyncFolderOf(const fs::path& path) {
    const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_DIRECTORY);
    if (folder) fsync(folder.Number());
}

// Network file systems lack the no-replace flag, but `link` and `mkdir` claim a name atomically.
bool ClaimThenRename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(from, error))) {
        if (link(from.c_str(), to.c_str()) != 0) return false;
        unlink(from.c_str());
        return true;
    }
    if (mkdir(to.c_str(), S_IRWXU) != 0) return false;
    if (rename(from.c_str(), to.c_str()) == 0) return true;
    rmdir(to.c_str());
    return false;
}

bool Rename(const fs::path& from, const fs::path& to, IfExists ifExists) {
    const unsigned flags = ifExists == IfExists::Fail ? RENAME_NOREPLACE : 0;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) != 0) {
        if (errno != EINVAL || !ClaimThenRename(from, to)) return false;
    }
    SyncFolderOf(to);
    return true;
}

}  // namespace

PendingFile::PendingFile(fs::path target)
    : m_target(std::move(target)),
      m_temporary(m_target.parent_path() / TemporaryName()),
      m_file(m_temporary, O_WRONLY | O_CREAT | O_EXCL) {}

PendingFile::~PendingFile() {
    unlink(m_temporary.c_str());
}

bool PendingFile::Append(ByteView bytes) {
    if (m_file && !m_file.WriteAll(bytes)) m_file = {};
    return static_cast<bool>(m_file);
}

bool PendingFile::Commit(IfExists ifExists) {
    const Descriptor file = std::move(m_file);
    if (!file) return false;
    // A file that its owner made private stays private.
    if (struct stat old; stat(m_target.c_str(), &old) == 0) {
        fchmod(file.Number(), old.st_mode & ACCESSPERMS);
    }
    return fsync(file.Number()) == 0 && Rename(m_temporary, m_target, ifExists);
}

bool WriteFileDurably(const fs::path& path, ByteView bytes, IfExists ifExists) {
    PendingFile file(path);
    return file.Append(bytes) && file.Commit(ifExists);
}

bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    return Rename(from, to, IfExists::Fail);
}

bool CopyNoReplace(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::is_regular_file(from, error)) return false;
    const Descriptor source(from, O_RDONLY);
    PendingFile copy(to);
    std::array<std::uint8_t, 65536> chunk;
    while (true) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(source.Number(), chunk.data(), chunk.size()));
        if (count == 0) return copy.Commit(IfExists::Fail);
        if (count < 0 || !copy.Append(ByteView(chunk.data(), count))) return false;
    }
}

}  // namespace platform
