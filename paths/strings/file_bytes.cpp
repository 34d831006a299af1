#include "paths/strings/file_bytes.h"

#include <fstream>

std::optional<platform::Bytes> ReadFileBytes(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;  // Opening a pipe would hang.

    // The size comes from the open file, since a save may replace the one under that name at any time.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    if (size <= 0) return std::nullopt;

    platform::Bytes bytes(size);
    if (!stream.seekg(0).read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}
