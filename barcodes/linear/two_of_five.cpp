/*
 * Turns digits into strings of wide (1) and narrow (0) elements, bars and spaces alternating. Both
 * encoders weave their patterns through one helper, but the standard one leaves its spaces narrow.
 * Each adds the check digit to the caller's text before encoding it.
 */
#include "barcodes/linear/two_of_five.h"

namespace BarcodeLib {
namespace {

constexpr std::string_view kPatterns[] = {
    "00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010",
};

// `spaces` must be as long as `bars`. The digits 1 and 2, 10001 and 01001, give 1001000011.
void AppendInterleaved(std::string& pattern, std::string_view bars, std::string_view spaces) {
    for (std::size_t i = 0; i < bars.size(); ++i) pattern += {bars[i], spaces[i]};
}

}  // namespace

std::string Standard2of5Encoder::CheckDigit(std::string_view text) const {
    return AlternatingCheckDigit(text, 3);
}

std::string Standard2of5Encoder::Encode(std::string& text, bool addCheck) const {
    constexpr Alphabet kAlphabet{kDigits, "[Standard2of5] Only numbers suported."};
    if (text.empty()) throw "[Standard2of5] Invalid text length 0.";
    if (addCheck) text += CheckDigit(text);

    std::string pattern = "101000";
    for (const char digit : text) {
        AppendInterleaved(pattern, kPatterns[kAlphabet.ValueOf(digit)], "00000");
    }
    return pattern + "10001";
}

std::string Interleaved2of5Encoder::Encode(std::string& text, bool addCheck) const {
    constexpr Alphabet kAlphabet{kDigits, "[Interleaved2of5] Only numbers suported."};
    if (text.empty()) throw "[Interleaved2of5] Invalid text length 0.";
    // The check digit counts towards the pairs, so 12 becomes 012 and its check digit. An even
    // count keeps text[i + 1] in range below.
    if ((text.size() + (addCheck ? 1 : 0)) % 2 != 0) text.insert(text.begin(), '0');
    if (addCheck) text += CheckDigit(text);

    std::string pattern = "0000";
    for (std::size_t i = 0; i < text.size(); i += 2) {
        AppendInterleaved(pattern, kPatterns[kAlphabet.ValueOf(text[i])],
                          kPatterns[kAlphabet.ValueOf(text[i + 1])]);
    }
    return pattern + "100";
}

}  // namespace BarcodeLib
