#pragma once

#include <string_view>

namespace platform {

// The order of a Simplified Chinese dictionary (by pinyin), whatever the locale. Texts that a
// reader would call equal are ordered by their code units, so only identical texts are equivalent.
bool CollateLess(std::u16string_view a, std::u16string_view b);

}  // namespace platform
