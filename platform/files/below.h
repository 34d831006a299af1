#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/bytes.h"
#include "platform/files/descriptor.h"
#include "platform/files/listing.h"

namespace platform {

// What lies below a folder is reached here one entry at a time, through no symbolic link, so that a link
// planted below it never leads out, not even one that takes an entry's place between a check and its use.
// The folder itself may be reached through links: that is where its owner chose to keep it.

// Not open when it is not a folder.
Descriptor OpenFolder(const std::filesystem::path& folder);
// Not open when a part of `relative` is missing, is a link or steps up, or the last is not a folder.
Descriptor OpenFolder(const Descriptor& folder, const std::filesystem::path& relative);

// Nothing for a missing entry, and for one of another kind (a pipe, a socket).
std::optional<EntryKind> KindOf(const Descriptor& folder, const std::filesystem::path& name);

// Nothing for a file that is empty, cannot be read whole, or is not a regular file.
std::optional<Bytes> ReadFileBelow(const Descriptor& folder, const std::filesystem::path& relative);

// A link goes itself; a folder never does.
bool RemoveFile(const Descriptor& folder, const std::filesystem::path& name);

}  // namespace platform
