#pragma once

#include <string>
#include <string_view>

// The character at the front of `bytes`: its length, or 0 for a NUL or a malformed sequence. Overlong forms,
// surrogates and the old five- and six-byte forms pass, and are then simply characters that no font has.
std::size_t DecodeUtf8Char(std::string_view bytes, char32_t& codePoint);

// The code points before the first NUL; empty when a sequence is malformed.
std::u32string UTF8ToUnicode(std::string_view text);
