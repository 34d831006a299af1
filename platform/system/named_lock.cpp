#include "platform/system/named_lock.h"

#include <fcntl.h>

#include "platform/system/runtime_file.h"

namespace platform {

// The file is never removed: a second holder could then lock a new file of the same name.
NamedLock::NamedLock(std::string_view name)
    : m_file(RuntimeFile(name, ".lock"), O_RDONLY | O_CREAT), m_heldElsewhere(!TakeOwnership(m_file)) {}

bool NamedLock::IsHeld(std::string_view name) {
    return HasOwner(Descriptor(RuntimeFile(name, ".lock"), O_RDONLY));
}

}  // namespace platform
