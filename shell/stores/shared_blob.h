#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/system/shared_memory.h"

// A view of a file that the main process shares with the page processes. The block is called "Tessaly_" and
// the published name, and holds a 32-bit little-endian length and then the bytes.
class SharedBlob {
public:
    SharedBlob(std::unique_ptr<platform::SharedMemory> memory, std::span<std::uint8_t> data)
        : m_memory(std::move(memory)), m_data(data) {}

    // Writing here changes this view alone.
    std::span<std::uint8_t> Data() const { return m_data; }

private:
    std::unique_ptr<platform::SharedMemory> m_memory;
    std::span<std::uint8_t> m_data;
};

// The name stays published for as long as the result lives. Null on failure.
std::unique_ptr<SharedBlob> PublishSharedBlob(std::u16string_view name, platform::ByteView data);

// Null when the name is not published, or the block is shorter than it claims.
std::unique_ptr<SharedBlob> OpenSharedBlob(std::u16string_view name);
