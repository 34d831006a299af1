#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/bytes.h"

namespace platform {

struct ZipEntry {
    std::string name;
    std::uint64_t size = 0;  // Inflated, as the archive claims it.
    std::uint64_t directoryOffset = 0;
    std::uint64_t index = 0;

    bool IsFolder() const { return name.ends_with('/'); }
};

// A zip archive held in memory. The bytes must outlive the reader.
class ZipReader {
public:
    // Nothing when the bytes are not a readable archive.
    static std::optional<ZipReader> Open(ByteView bytes);

    ZipReader(ZipReader&&) noexcept;
    ~ZipReader();

    const std::vector<ZipEntry>& Entries() const { return m_entries; }

    // The first entry of that name, whatever the case of its ASCII letters; null when there is none.
    const ZipEntry* Find(std::string_view name) const;

    // Nothing when the entry is damaged. It allocates `entry.size` bytes: check that first.
    std::optional<Bytes> Read(const ZipEntry& entry);

private:
    struct Archive;

    explicit ZipReader(std::unique_ptr<Archive> archive);
    bool ListEntries();

    std::unique_ptr<Archive> m_archive;
    std::vector<ZipEntry> m_entries;
    std::unordered_map<std::string, std::size_t> m_indexByLowerCaseName;
};

}  // namespace platform
