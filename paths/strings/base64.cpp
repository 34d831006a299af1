/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time, through a
 * 24-bit group filled from its high end.
 */
#include "paths/strings/base64.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// 19 groups of three bytes, which make 76 characters.
constexpr std::size_t kBytesPerLine = 57;

constexpr auto kValues = [] {
    // Characters outside the alphabet stay 0, '=' included, so padding adds no bits to a group.
    std::array<std::uint8_t, 256> values{};
    for (std::uint8_t value = 0; value < kAlphabet.size(); ++value) values[kAlphabet[value]] = value;
    return values;
}();

}  // namespace

std::string Base64Encode(platform::ByteView bytes) {
    std::string text;
    text.reserve(bytes.size() * 3 / 2);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i) group |= bytes[at + i] << (16 - 8 * i);
        // A group of count bytes needs count + 1 characters: the single byte 0x4D gives the values
        // 19 and 16, so "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 0x3F] : '=';
        // Text that ends with a full line therefore ends with a break too.
        if (count == 3 && (at + 3) % kBytesPerLine == 0) text += "\r\n";
    }
    return text;
}

platform::Bytes Base64Decode(std::string_view text) {
    platform::Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    const auto charAt = [&](std::size_t at) -> unsigned char { return at < text.size() ? text[at] : '='; };

    // A lone last character is dropped, as its 6 bits cannot make a byte.
    for (std::size_t at = 0; at + 1 < text.size();) {
        if (text[at] == '\r' || text[at] == '\n') {
            ++at;
            continue;
        }
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 4; ++i) group = group << 6 | kValues[charAt(at + i)];
        const int count = charAt(at + 2) == '=' ? 1 : charAt(at + 3) == '=' ? 2 : 3;
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * i)));
        at += 4;
    }
    return bytes;
}
