#pragma once

#include <string>
#include <string_view>

// The code points before the first NUL; empty when a sequence is malformed. Overlong forms, surrogates and
// the old five- and six-byte forms pass, and are then simply characters that no font has.
std::u32string UTF8ToUnicode(std::string_view text);
