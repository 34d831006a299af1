/*
 * Joins nine-module patterns between two start/stop patterns and closes with a single bar. Both
 * encoders meet in EncodeWithShifts: the plain one after refusing shift bytes in its input, the
 * full-ASCII one after producing them itself.
 */
#include "barcodes/linear/code93.h"

#include "barcodes/linear/full_ascii.h"

namespace BarcodeLib {
namespace {

constexpr Alphabet kAlphabet{"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%\x80\x81\x82\x83",
                             "[Code93] The text contains unsuported chars."};
static_assert(kAlphabet.characters.starts_with(kBaseCharacters));
// Taken from the tail of the alphabet, so the order of those four bytes also decides which one
// SpellFullAscii uses for each shift.
constexpr std::string_view kShifts = kAlphabet.characters.substr(kBaseCharacters.size());

constexpr std::string_view kPatterns[] = {
    "100010100", "101001000", "101000100", "101000010", "100101000", "100100100", "100100010", "101010000",
    "100010010", "100001010", "110101000", "110100100", "110100010", "110010100", "110010010", "110001010",
    "101101000", "101100100", "101100010", "100110100", "100011010", "101011000", "101001100", "101000110",
    "100101100", "100010110", "110110100", "110110010", "110101100", "110100110", "110010110", "110011010",
    "101101100", "101100110", "100110110", "100111010", "100101110", "111010100", "111010010", "111001010",
    "101101110", "101110110", "110101110", "100100110", "111011010", "111010110", "100110010",
};
constexpr std::string_view kStartStop = "101011110";
constexpr std::string_view kTerminationBar = "1";

}  // namespace

// The second character covers the first as well. For "A" the first is 'A' (10), and the second is
// 10*1 + 10*2 = 30, which is 'U'.
std::string Code93Encoder::CheckDigit(std::string_view text) const {
    const char first = kAlphabet.WeightedCheck(text, 20);
    return {first, kAlphabet.WeightedCheck(std::string(text) + first, 15)};
}

std::string Code93Encoder::Encode(std::string& text, bool addCheck) const {
    // Tested before check characters are added, since a check character may itself be one of the
    // shifts.
    if (text.find_first_of(kShifts) != std::string::npos) throw kAlphabet.refusal;
    return EncodeWithShifts(text, addCheck);
}

std::string Code93Encoder::EncodeWithShifts(std::string& text, bool addCheck) const {
    if (text.empty()) throw "[Code93] Invalid text length 0.";
    if (addCheck) text += CheckDigit(text);

    std::string pattern(kStartStop);
    // No gap is needed: every pattern starts with a bar and ends with a space. That is also why
    // the last one needs the termination bar.
    for (const char character : text) pattern += kPatterns[kAlphabet.ValueOf(character)];
    return pattern.append(kStartStop).append(kTerminationBar);
}

// The caller's text stays as it was; only the spelling receives check characters.
std::string Code93ExtEncoder::Encode(std::string& text, bool addCheck) const {
    std::string spelt = SpellFullAscii(text, kShifts, kAlphabet.refusal);
    return EncodeWithShifts(spelt, addCheck);
}

}  // namespace BarcodeLib
