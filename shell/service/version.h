#pragma once

#include <array>
#include <string>

// Major, minor and build.
using VersionNumbers = std::array<int, 3>;

// As "5.0.0".
inline std::string VersionText(const VersionNumbers& version) {
    return std::to_string(version[0]) + "." + std::to_string(version[1]) + "." + std::to_string(version[2]);
}
