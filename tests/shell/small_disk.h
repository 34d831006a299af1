#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace test {

// What `work` answers in a child process that finds a file system of its own at `folder`, `size` bytes
// large. No other process sees it, and root and a plain user alike can have it: the child makes namespaces
// of its own. Otherwise a text that says what went wrong.
std::string OnASmallDisk(const std::filesystem::path& folder, std::size_t size,
                         const std::function<std::string()>& work);

// Writes `filler` until the disk is full, then gives `room` bytes back, a whole number of pages.
void FillAllBut(const std::filesystem::path& filler, std::size_t room);

}  // namespace test
