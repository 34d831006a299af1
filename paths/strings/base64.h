#pragma once

#include <string>
#include <string_view>

#include "platform/base/bytes.h"

// With "\r\n" after every 76 characters.
std::string Base64Encode(platform::ByteView bytes);

// Skips line breaks between groups and refuses nothing: a character outside the alphabet counts as 0, and a
// short last group as padded.
platform::Bytes Base64Decode(std::string_view text);
