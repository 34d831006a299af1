/*
 * Maps names to files in the runtime folder and uses `flock` on them as a sign of life: an owner
 * holds the exclusive lock, and a shared request that would block reveals it.
 */
#include "platform/system/runtime_file.h"

#include <sys/file.h>

#include <cerrno>

#include "platform/files/escaping.h"
#include "platform/files/folders.h"

namespace platform {

std::filesystem::path RuntimeFile(std::string_view name, std::string_view extension) {
    const auto folder = RuntimeFolder();
    if (!folder) return {};
    return *folder / EscapeName(name, "/").append(extension);
}

// Failures other than a lock held elsewhere count as success.
bool TakeOwnership(const Descriptor& file) {
    return flock(file.Number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool HasOwner(const Descriptor& file) {
    return flock(file.Number(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

}  // namespace platform
