/*
 * Writes each character as nine wide or narrow elements between identical start and stop patterns.
 * The full-ASCII encoder first spells its text in the base characters and then uses the plain
 * encoder.
 */
#include "barcodes/linear/code39.h"

#include "barcodes/linear/full_ascii.h"

namespace BarcodeLib {
namespace {

constexpr Alphabet kAlphabet{kBaseCharacters, "[Code39] The text contains unsuported chars."};
constexpr std::string_view kPatterns[] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
    "100100100", "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000",
    "000001101", "100001100", "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110", "110000001", "011000001",
    "111000000", "010010001", "110010000", "011010000", "010000101", "110000100", "011000100", "010101000",
    "010100010", "010001010", "000101010",
};
constexpr std::string_view kStartStop = "010010100";
// Nine elements start and end with a bar, so a narrow space has to separate neighbouring
// characters.
constexpr std::string_view kGap = "0";

}  // namespace

// With a maximum weight of 1 this is a plain sum of values: "AB" gives 10 + 11 = 21, which is 'L'.
std::string Code39Encoder::CheckDigit(std::string_view text) const {
    return {kAlphabet.WeightedCheck(text, 1)};
}

std::string Code39Encoder::Encode(std::string& text, bool addCheck) const {
    if (text.empty()) throw "[Code39] Invalid text length 0.";
    if (addCheck) text += CheckDigit(text);

    std::string pattern(kStartStop);
    for (const char character : text) {
        pattern.append(kGap).append(kPatterns[kAlphabet.ValueOf(character)]);
    }
    return pattern.append(kGap).append(kStartStop);
}

// Works on a separate spelling, so the caller's text keeps its own characters and gains no check
// character. The order of the shifts must match the Shift enumeration in full_ascii.cpp.
std::string Code39ExtEncoder::Encode(std::string& text, bool addCheck) const {
    std::string spelt = SpellFullAscii(text, "$%/+", kAlphabet.refusal);
    return Code39Encoder::Encode(spelt, addCheck);
}

}  // namespace BarcodeLib
