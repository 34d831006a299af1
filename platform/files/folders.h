#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

// The running executable.
std::filesystem::path ProgramFile();

// The desktop's documents folder, or the home folder when there is none.
std::filesystem::path DocumentsFolder();

// Where the machine's settings are looked up, the most important first.
std::vector<std::filesystem::path> ConfigFolders();

// Where fonts are installed, the user's first.
std::vector<std::filesystem::path> FontFolders();

// The folder for locks and shared memory, made on demand. Nothing if another user could reach it.
std::optional<std::filesystem::path> RuntimeFolder();

}  // namespace platform
