#include "platform/base/random.h"

#include <cstdlib>

namespace platform {

std::uint32_t RandomBelow(std::uint32_t bound) {
    return arc4random_uniform(bound);  // The C library feeds it straight from the kernel.
}

}  // namespace platform
