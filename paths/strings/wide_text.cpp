#include "paths/strings/wide_text.h"

#include <algorithm>
#include <locale>

#include "platform/base/unicode.h"

std::u16string Utf8ToWide(std::string_view utf8) {
    return platform::ToUtf16(utf8);
}

std::u16string Utf8StringToWide(const std::string& utf8) {
    return Utf8ToWide(utf8);
}

std::string WideToUtf8(std::u16string_view wide) {
    return platform::ToUtf8(wide);
}

std::optional<std::vector<char16_t>> Utf8ToWideChars(std::string_view utf8) {
    if (utf8.empty()) return std::nullopt;
    const std::u16string wide = Utf8ToWide(utf8);
    return std::vector(wide.begin(), wide.end());
}

std::optional<platform::Bytes> WideToUtf8Bytes(std::u16string_view wide) {
    if (wide.empty()) return std::nullopt;
    return platform::ToBytes(WideToUtf8(wide));
}

bool EndsWithNoCase(std::u16string_view text, std::u16string_view suffix) {
    // Not the user's locale: in a Turkish one, ".GIF" would not be ".gif".
    static const std::locale unicode("C.UTF-8");
    static const auto& letters = std::use_facet<std::ctype<wchar_t>>(unicode);
    const auto lower = [](char16_t unit) { return letters.tolower(unit); };
    return suffix.size() <= text.size() &&
           std::ranges::equal(text.substr(text.size() - suffix.size()), suffix, {}, lower, lower);
}
