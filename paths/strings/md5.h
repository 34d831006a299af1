#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/base/bytes.h"

// RFC 1321. The web service and the updater ask for it.
class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    void Update(platform::ByteView bytes);
    // Reads the stream to its end and closes it.
    void UpdateFromStream(std::ifstream& stream);

    // The digest of all bytes so far. More may be added afterwards.
    Digest Finalize() const;
    // In upper case.
    std::string HexDigest() const;

private:
    static constexpr std::size_t kBlockSize = 64;

    void Transform();

    std::array<std::uint32_t, 4> m_state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    std::array<std::uint8_t, kBlockSize> m_block{};
    std::uint64_t m_byteCount = 0;
};
