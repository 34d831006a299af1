#include "paths/layout/utf8.h"

#include <bit>

std::u32string UTF8ToUnicode(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::u32string codePoints;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length == 1 || length > 6) return {};

        char32_t value = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            if (at == text.size() || (text[at] & 0xC0) != 0x80) return {};
            value = value << 6 | (text[at++] & 0x3F);
        }
        codePoints += value;
    }
    return codePoints;
}
