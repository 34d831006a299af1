#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes "%", control characters and the `reserved` ones as %XX, so that any text can serve as a
// name in a place that has a syntax of its own, and no two texts get the same name.
std::string EscapeName(std::string_view text, std::string_view reserved);

}  // namespace platform
