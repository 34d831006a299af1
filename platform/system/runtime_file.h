#pragma once

#include <filesystem>
#include <string_view>

#include "platform/files/descriptor.h"

namespace platform {

// The file that stands for a named object. Empty, and so never opened, without a runtime folder.
std::filesystem::path RuntimeFile(std::string_view name, std::string_view extension);

// Marks the file as owned for as long as it stays open. False when it has an owner already.
bool TakeOwnership(const Descriptor& file);

// Tells a living object from what a killed process left behind.
bool HasOwner(const Descriptor& file);

}  // namespace platform
