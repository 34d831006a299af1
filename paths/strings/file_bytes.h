#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/bytes.h"

// Nothing for a file that is empty, cannot be read whole, or is not a regular file.
std::optional<platform::Bytes> ReadFileBytes(const std::filesystem::path& file);
