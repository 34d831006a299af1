#include "shell/stores/shared_blob.h"

#include <array>
#include <limits>

#include "platform/base/unicode.h"

namespace {

constexpr std::size_t kHeaderSize = 4;

std::string BlockName(std::u16string_view name) {
    return "Tessaly_" + platform::ToUtf8(name);
}

std::unique_ptr<SharedBlob> BlobIn(std::unique_ptr<platform::SharedMemory> memory) {
    if (!memory || memory->Data().size() < kHeaderSize) return nullptr;
    const std::span<std::uint8_t> block = memory->Data();
    std::size_t size = 0;
    for (std::size_t i = 0; i < kHeaderSize; ++i) size |= std::size_t{block[i]} << 8 * i;
    if (size > block.size() - kHeaderSize) return nullptr;
    return std::make_unique<SharedBlob>(std::move(memory), block.subspan(kHeaderSize, size));
}

}  // namespace

std::unique_ptr<SharedBlob> PublishSharedBlob(std::u16string_view name, platform::ByteView data) {
    if (data.size() > std::numeric_limits<std::uint32_t>::max()) return nullptr;
    std::array<std::uint8_t, kHeaderSize> header;
    for (std::size_t i = 0; i < kHeaderSize; ++i) header[i] = static_cast<std::uint8_t>(data.size() >> 8 * i);
    return BlobIn(platform::SharedMemory::Publish(BlockName(name), {header, data}));
}

std::unique_ptr<SharedBlob> OpenSharedBlob(std::u16string_view name) {
    return BlobIn(platform::SharedMemory::Open(BlockName(name)));
}
