/*
 * Encodes by table lookup, with a narrow space between characters and the same pattern at both
 * ends. Check characters are appended to the text first, so they pass through the same loop as the
 * data.
 */
#include "barcodes/linear/code11.h"

namespace BarcodeLib {
namespace {

constexpr Alphabet kAlphabet{"0123456789-", "[Code11] The text contains not suported chars."};
constexpr std::string_view kPatterns[] = {
    "101011",  "1101011", "1001011", "1100101", "1011011", "1101101",
    "1001101", "1010011", "1101001", "110101",  "101101",
};
constexpr std::string_view kStartStop = "1011001";
constexpr std::string_view kGap = "0";

// From this length on, the first check character included, there is a second one.
constexpr std::size_t kLongText = 10;

}  // namespace

// For "123" the weighted sum is 3*1 + 2*2 + 1*3 = 10, which gives '-'. Nine characters become ten
// with the first check character, so a second is computed over all ten. Only the added characters
// are returned.
std::string Code11Encoder::CheckDigit(std::string_view text) const {
    std::string checked(text);
    checked += kAlphabet.WeightedCheck(checked, 10);
    if (checked.size() >= kLongText) checked += kAlphabet.WeightedCheck(checked, 9);
    return checked.substr(text.size());
}

std::string Code11Encoder::Encode(std::string& text, bool addCheck) const {
    if (addCheck) text += CheckDigit(text);
    if (text.empty()) throw "[Code11] Invalid text length 0.";

    std::string pattern(kStartStop);
    for (const char character : text) {
        pattern.append(kGap).append(kPatterns[kAlphabet.ValueOf(character)]);
    }
    return pattern.append(kGap).append(kStartStop);
}

}  // namespace BarcodeLib
