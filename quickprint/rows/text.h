#pragma once

#include <string_view>

namespace quickprint {

// Without the characters up to U+0020 at both ends.
inline std::string_view Trim(std::string_view text) {
    const auto isBlank = [](unsigned char character) { return character <= ' '; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

inline bool IsBlankText(std::string_view text) {
    return Trim(text).empty();
}

}  // namespace quickprint
