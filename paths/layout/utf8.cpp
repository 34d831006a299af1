/*
 * Decodes UTF-8 one character at a time; the string form first cuts the text at its first NUL.
 */
#include "paths/layout/utf8.h"

#include <bit>

std::size_t DecodeUtf8Char(std::string_view bytes, char32_t& codePoint) {
    if (bytes.empty() || bytes[0] == '\0') return 0;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t ones = std::countl_one(lead);
    if (ones == 1 || ones > 6 || ones > bytes.size()) return 0;

    // The mask drops the length bits: for E2 82 AC, 0xE2 & 0x0F gives 2, and the loop makes 0x82,
    // then 0x20AC.
    codePoint = lead & (0x7F >> ones);
    std::size_t length = 1;
    for (; length < ones; ++length) {
        if ((bytes[length] & 0xC0) != 0x80) return 0;
        codePoint = codePoint << 6 | (bytes[length] & 0x3F);
    }
    return length;
}

std::u32string UTF8ToUnicode(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::u32string codePoints;
    for (char32_t codePoint = 0; !text.empty(); codePoints += codePoint) {
        const std::size_t length = DecodeUtf8Char(text, codePoint);
        if (length == 0) return {};
        text.remove_prefix(length);
    }
    return codePoints;
}
