#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"

// Whatever is ill-formed becomes U+FFFD.
std::u16string Utf8ToWide(std::string_view utf8);
std::u16string Utf8StringToWide(const std::string& utf8);
std::string WideToUtf8(std::u16string_view wide);

// The same as plain arrays; nothing for an empty text.
std::optional<std::vector<char16_t>> Utf8ToWideChars(std::string_view utf8);
std::optional<platform::Bytes> WideToUtf8Bytes(std::u16string_view wide);

bool EndsWithNoCase(std::u16string_view text, std::u16string_view suffix);
