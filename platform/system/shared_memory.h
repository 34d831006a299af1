#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/files/descriptor.h"

namespace platform {

// A view of a named block of bytes that the user's processes share. Views are copy-on-write: what
// one of them writes, no other sees. A view stays good after the name is gone.
class SharedMemory {
public:
    // Makes the block from the pieces, joined. The name lasts as long as the returned view.
    static std::unique_ptr<SharedMemory> Publish(std::string_view name,
                                                 std::initializer_list<ByteView> pieces);
    // Null unless a living process has published the name.
    static std::unique_ptr<SharedMemory> Open(std::string_view name);

    SharedMemory() = default;
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    ~SharedMemory();

    std::span<std::uint8_t> Data() const { return m_view; }

private:
    bool Map(const Descriptor& file);

    std::span<std::uint8_t> m_view;
    // Only the publisher has these.
    std::filesystem::path m_path;
    Descriptor m_file;
};

}  // namespace platform
