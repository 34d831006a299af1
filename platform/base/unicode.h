#pragma once

#include <string>
#include <string_view>

namespace platform {

// Both conversions put U+FFFD in the place of whatever is ill-formed.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

bool IsValidUtf8(std::string_view text);
bool IsValidUtf16(std::u16string_view text);

}  // namespace platform
