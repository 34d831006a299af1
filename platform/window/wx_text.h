#pragma once

#include <wx/string.h>

#include <string_view>

#include "platform/base/unicode.h"

namespace platform {

// wxString reads a plain `const char*` by the locale, which need not be UTF-8. These never do.

inline wxString ToWx(std::string_view utf8) {
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

inline wxString ToWx(std::u16string_view text) {
    return ToWx(ToUtf8(text));
}

}  // namespace platform

using platform::ToWx;
