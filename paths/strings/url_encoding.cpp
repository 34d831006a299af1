/*
 * Converts between UTF-16 text and percent escapes of its UTF-8 bytes, character by character when
 * encoding, and by gathering all bytes first when decoding.
 */
#include "paths/strings/url_encoding.h"

#include "paths/strings/wide_text.h"
#include "platform/base/ascii.h"
#include "platform/base/unicode.h"

bool UrlEncode(std::u16string_view text, std::u16string& encoded) {
    encoded.clear();
    while (!text.empty()) {
        const std::u16string_view character =
            text.substr(0, platform::IsValidUtf16(text.substr(0, 1)) ? 1 : 2);
        if (!platform::IsValidUtf16(character)) return false;
        if (platform::IsAsciiLetter(text.front()) || platform::IsAsciiDigit(text.front())) {
            encoded += character;
        } else {
            for (const char byte : WideToUtf8(character))
                encoded += u'%' + Utf8ToWide(platform::HexByte(byte));
        }
        text.remove_prefix(character.size());
    }
    return true;
}

bool UrlDecode(std::u16string_view text, std::u16string& decoded) {
    decoded.clear();
    const auto hexAt = [&](std::size_t at) {
        // An escape cut off by the end, such as "%4", thus fails like one with a bad digit.
        return at < text.size() ? platform::HexDigitValue(text[at]) : -1;
    };

    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] > 0xFF) return false;
        if (text[at] != '%') {
            bytes += text[at] == '+' ? ' ' : static_cast<char>(text[at]);
            continue;
        }
        const int high = hexAt(++at);
        const int low = hexAt(++at);
        if (high < 0 || low < 0) {
            decoded = text;
            return false;
        }
        bytes += static_cast<char>(high << 4 | low);
    }
    // Converted in one go, because a character may span several escapes: %C3%A9 is a single one.
    decoded = Utf8ToWide(bytes);
    return !text.empty();
}
