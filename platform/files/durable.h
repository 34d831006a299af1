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
    explicit PendingFile(std::filesystem::path target);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    // After one failure, `Commit` fails too.
    bool Append(ByteView bytes);
    bool Commit(IfExists ifExists);

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    Descriptor m_file;
};

bool WriteFileDurably(const std::filesystem::path& path, ByteView bytes, IfExists ifExists);

// These fail when `to` exists, even if it appears in the last instant.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
bool CopyNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform
