#pragma once

#include <chrono>
#include <optional>

#include "platform/system/named_lock.h"

// The one copy of the program that the user has. A copy that closes keeps its place until its process ends:
// its browser still writes what the pages stored, and the next copy publishes its fonts under the same names.
// A copy that starts meanwhile waits for that end.
class Instance {
public:
    enum class Start {
        kTaken,    // this copy has the place
        kRunning,  // another copy has it and runs
        kClosing,  // another copy has it, and was still closing when the patience ran out
    };

    // Never waits beyond `patience`, for a copy that hangs as it closes.
    Start Take(std::chrono::milliseconds patience);

    // From now on this copy is closing. It does not go back.
    void Close();

private:
    // First, so that it goes last: whoever finds the place held and this free has found a copy that ran.
    std::optional<platform::NamedLock> m_closing;
    std::optional<platform::NamedLock> m_place;
};
