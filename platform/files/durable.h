#pragma once

#include <filesystem>

#include "platform/base/bytes.h"
#include "platform/files/descriptor.h"

namespace platform {

enum class IfExists { Replace, Fail };

// A file written beside its target under a hidden name. The target changes only in `Commit`, and
// then at once, so neither a full disk nor a crash can leave it half written.
class PendingFile {
public:
    explicit PendingFile(const std::filesystem::path& target);
    // `name` is an entry of `folder`, and is replaced itself if it is a link.
    PendingFile(Descriptor folder, std::filesystem::path name);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    // After one failure, `Sync` and `Commit` fail too.
    bool Append(ByteView bytes);
    // Puts the bytes on the disk, where a file system may only now find that it is full. Files that must
    // change together are all synced before the first is committed.
    bool Sync();
    bool Commit(IfExists ifExists);

private:
    Descriptor m_folder;
    std::filesystem::path m_name;
    std::filesystem::path m_temporary;
    Descriptor m_file;
};

// Removes what writers that died left in the folder. A writer holds a lock on its hidden file for as long
// as it lives, so that of a program that runs, whichever it is, always stays.
void RemoveAbandonedTemporaries(const Descriptor& folder);

bool WriteFileDurably(const std::filesystem::path& path, ByteView bytes, IfExists ifExists);

// These fail when the target exists, even if it appears in the last instant. A name in a folder that is
// open is of one part; a link there is moved as itself, and never copied.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
bool RenameNoReplace(const Descriptor& fromFolder, const std::filesystem::path& from,
                     const Descriptor& toFolder, const std::filesystem::path& to);
bool CopyNoReplace(const Descriptor& fromFolder, const std::filesystem::path& from,
                   const Descriptor& toFolder, const std::filesystem::path& to);

}  // namespace platform
