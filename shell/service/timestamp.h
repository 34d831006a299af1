#pragma once

#include <ctime>
#include <string>

// Whole seconds since 1970, as the servers' addresses carry them.
inline std::string Timestamp() {
    return std::to_string(std::time(nullptr));
}
