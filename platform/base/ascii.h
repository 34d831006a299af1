#pragma once

#include <string>
#include <string_view>

namespace platform {

// Unlike <cctype>, these never follow the locale, and take any character type.

constexpr bool IsAsciiDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsAsciiLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// -1 for anything but a hexadecimal digit.
constexpr int HexDigitValue(char32_t c) {
    if (IsAsciiDigit(c)) return static_cast<int>(c - '0');
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? static_cast<int>((c | 0x20) - 'a' + 10) : -1;
}

// Two upper-case digits.
inline std::string HexByte(unsigned char byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 0xF]};
}

template <typename Char>
constexpr Char AsciiLower(Char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c | 0x20) : c;
}

template <typename Char>
constexpr Char AsciiUpper(Char c) {
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c & ~0x20) : c;
}

inline std::string AsciiLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = AsciiLower(c);
    return lower;
}

}  // namespace platform
