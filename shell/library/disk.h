#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "shell/bridge_result.h"

// Questions to the file system, where an error means no.
bool Exists(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);
bool IsLink(const std::filesystem::path& path);

// Makes a folder of the data folder, and the data folder itself, where they are missing. A result means
// that it could not; `message` is for the inner folder.
std::optional<BridgeResult> ProvideFolder(const std::filesystem::path& folder, std::u16string_view message);

// None of these follows a symbolic link: a link is deleted like a file.

// Never deletes a folder.
bool DeleteFile(const std::filesystem::path& path);

// Hidden sub-folders are spared, and so are the folders above them. The first failure ends the work.
bool DeletePathRecursive(const std::filesystem::path& path);

// Empties the browser's cache in the same way, but for the data that the page has stored.
void ClearCacheFolder(const std::filesystem::path& cache);
