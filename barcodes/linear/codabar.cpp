/*
 * Looks up each character's elements and joins them between fixed start and stop patterns; the
 * text is left unchanged and no check character is added.
 */
#include "barcodes/linear/codabar.h"

namespace BarcodeLib {
namespace {

constexpr Alphabet kAlphabet{"0123456789-$:/.+", "[Codabar] The text contains not suported chars."};
constexpr std::string_view kPatterns[] = {
    "0000011", "0000110", "0001001", "1100000", "0010010", "1000010", "0100001", "0100100",
    "0110000", "1001000", "0001100", "0011000", "1000101", "1010001", "1010100", "0010101",
};
constexpr std::string_view kStart = "0011010";
constexpr std::string_view kStop = "0101001";
// Each pattern has seven elements, so it starts and ends with a bar. This narrow space keeps bars
// and spaces alternating between characters.
constexpr std::string_view kGap = "0";

}  // namespace

std::string CodabarEncoder::Encode(std::string& text, bool /*addCheck*/) const {
    std::string pattern(kStart);
    for (const char character : text) {
        pattern.append(kGap).append(kPatterns[kAlphabet.ValueOf(character)]);
    }
    return pattern.append(kGap).append(kStop);
}

}  // namespace BarcodeLib
