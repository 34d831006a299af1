#pragma once

#include <string_view>

#include "platform/files/descriptor.h"

namespace platform {

// A name that one holder at a time can have among the user's processes: an `flock` on the file
// "<name>.lock" in the runtime folder. It ends with its holder, however that dies.
class NamedLock {
public:
    // Takes the name if it is free; never waits.
    explicit NamedLock(std::string_view name);

    // Whether somebody else had the name first.
    bool IsHeldElsewhere() const { return m_heldElsewhere; }

    static bool IsHeld(std::string_view name);

private:
    Descriptor m_file;
    bool m_heldElsewhere = false;
};

}  // namespace platform
