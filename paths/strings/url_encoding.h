#pragma once

#include <string>
#include <string_view>

// Percent-encodes all but ASCII letters and digits. False at a broken surrogate pair, with what came before
// it in `encoded`.
bool UrlEncode(std::u16string_view text, std::u16string& encoded);

// Decodes percent escapes as UTF-8, and "+" as a space. False with the text unchanged in `decoded` at a
// broken escape; false with nothing in it for an empty text or one with a unit above 0xFF.
bool UrlDecode(std::u16string_view text, std::u16string& decoded);
