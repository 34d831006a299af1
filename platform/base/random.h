#pragma once

#include <cstdint>

namespace platform {

// An unpredictable number from 0 to `bound` - 1, from the system's random source.
std::uint32_t RandomBelow(std::uint32_t bound);

}  // namespace platform
