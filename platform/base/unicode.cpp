#include "platform/base/unicode.h"

#include <optional>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Takes one code point off the front of `text`, or the longest start of one that could still have been valid.
std::optional<char32_t> Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return std::nullopt;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t value = lead & (0x3F >> following);
    // The second byte's range shuts out overlong forms, surrogates and values above U+10FFFF.
    int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (int i = 0; i < following; ++i, low = 0x80, high = 0xBF) {
        const int byte = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if (byte < low || byte > high) return std::nullopt;
        value = value << 6 | (byte & 0x3F);
        text.remove_prefix(1);
    }
    return value;
}

std::optional<char32_t> Take(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (first < 0xD800 || first > 0xDFFF) return first;
    if (first > 0xDBFF || text.empty() || text.front() < 0xDC00 || text.front() > 0xDFFF) return std::nullopt;

    const char32_t second = text.front();
    text.remove_prefix(1);
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

void Append(std::string& text, char32_t value) {
    constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = value < 0x80 ? 0 : value < 0x800 ? 1 : value < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLeads[following] | value >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (value >> 6 * following & 0x3F));
}

void Append(std::u16string& text, char32_t value) {
    if (value < 0x10000) return text.push_back(static_cast<char16_t>(value));
    text += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
    text += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
}

template <typename To, typename From>
To Convert(From text) {
    To converted;
    converted.reserve(text.size());
    while (!text.empty()) Append(converted, Take(text).value_or(kReplacement));
    return converted;
}

template <typename Text>
bool IsValid(Text text) {
    while (!text.empty()) {
        if (!Take(text)) return false;
    }
    return true;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    return Convert<std::u16string>(utf8);
}

std::string ToUtf8(std::u16string_view utf16) {
    return Convert<std::string>(utf16);
}

bool IsValidUtf8(std::string_view text) {
    return IsValid(text);
}

bool IsValidUtf16(std::u16string_view text) {
    return IsValid(text);
}

}  // namespace platform
