#pragma once

#include <filesystem>

namespace platform {

// True when `package` carries an Authenticode signature that matches its content and leads to an authority in
// `trustedCaFile`, or to one of the system's when that path is empty. False also when nothing can check it.
bool HasTrustedSignature(const std::filesystem::path& package, const std::filesystem::path& trustedCaFile);

}  // namespace platform
