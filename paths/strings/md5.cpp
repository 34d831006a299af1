/*
 * Computes an MD5 digest of data given in pieces of any size. Update gathers bytes in a 64-byte
 * block and calls Transform whenever it is full, which folds the block into the four state words.
 * Finalize pads a copy, so the object itself can take more data.
 */
#include "paths/strings/md5.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>

#include "platform/base/ascii.h"

static_assert(std::endian::native == std::endian::little,
              "MD5 reads and writes its words as they lie in memory");

namespace {

constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

const std::array<std::uint32_t, 64>& Sines() {
    // Built once, on first use: entry i is the whole part of |sin(i + 1)| times 2 to the power 32,
    // in radians.
    static const auto sines = [] {
        std::array<std::uint32_t, 64> table;
        for (int i = 0; i < 64; ++i)
            table[i] = static_cast<std::uint32_t>(std::abs(std::sin(i + 1)) * 0x1p32);
        return table;
    }();
    return sines;
}

}  // namespace

void MD5::Transform() {
    const auto words = std::bit_cast<std::array<std::uint32_t, 16>>(m_block);
    const auto& sines = Sines();
    auto [a, b, c, d] = m_state;
#pragma GCC unroll 64  // The round is then known at compile time.
    for (int i = 0; i < 64; ++i) {
        std::uint32_t sum = a + sines[i];
        switch (i / 16) {
            case 0: sum += ((b & c) | (~b & d)) + words[i]; break;
            case 1: sum += ((d & b) | (~d & c)) + words[(5 * i + 1) % 16]; break;
            case 2: sum += (b ^ c ^ d) + words[(3 * i + 5) % 16]; break;
            default: sum += (c ^ (b | ~d)) + words[7 * i % 16]; break;
        }
        // b must change last: c takes its old value, and the rotated sum is added to that same
        // value.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[i / 16][i % 4]);
    }
    m_state = {m_state[0] + a, m_state[1] + b, m_state[2] + c, m_state[3] + d};
}

void MD5::Update(platform::ByteView bytes) {
    while (!bytes.empty()) {
        // Never 64, because a full block is transformed at once: 70 bytes into an empty block
        // cause one Transform and leave 6.
        const std::size_t used = m_byteCount % kBlockSize;
        const std::size_t count = std::min(bytes.size(), kBlockSize - used);
        std::copy_n(bytes.begin(), count, m_block.begin() + used);
        bytes = bytes.subspan(count);
        m_byteCount += count;
        if (used + count == kBlockSize) Transform();
    }
}

void MD5::UpdateFromStream(std::ifstream& stream) {
    if (!stream) return;
    std::array<char, 1024> chunk;
    // A short last read fails the stream but still delivers bytes, so the loop goes by gcount.
    while (stream.read(chunk.data(), chunk.size()).gcount() > 0) {
        Update(platform::AsBytes({chunk.data(), static_cast<std::size_t>(stream.gcount())}));
    }
    stream.close();
}

MD5::Digest MD5::Finalize() const {
    constexpr std::array<std::uint8_t, kBlockSize> kPadding = {0x80};
    // Taken before padding, which must not count towards the length.
    const auto bitCount = std::bit_cast<std::array<std::uint8_t, 8>>(m_byteCount * 8);

    MD5 padded = *this;
    // Between 1 and 64 bytes, so that the 8 length bytes end a block: 53 after 3 bytes, 64 after
    // 56.
    padded.Update(std::span(kPadding).first(kBlockSize - (m_byteCount + bitCount.size()) % kBlockSize));
    padded.Update(bitCount);
    return std::bit_cast<Digest>(padded.m_state);
}

std::string MD5::HexDigest() const {
    std::string hex;
    for (const std::uint8_t byte : Finalize()) hex += platform::HexByte(byte);
    return hex;
}
