#pragma once

#include <string>
#include <string_view>

// What Code 39 and Code 93 share: 43 characters, and one way to spell all of ASCII with them.
namespace BarcodeLib {

constexpr std::string_view kBaseCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// Spells each byte as itself or as a shift and a letter. `shifts` are the characters that stand for
// the shifts $, %, / and +. A byte outside ASCII throws `refusal`.
std::string SpellFullAscii(std::string_view text, std::string_view shifts, const char* refusal);

}  // namespace BarcodeLib
