/*
 * Gives the encoders their character values and check digits; a character outside the alphabet
 * throws its refusal message, even from within a check computation.
 */
#include "barcodes/linear/encoder.h"

namespace BarcodeLib {

int Alphabet::ValueOf(char character) const {
    const std::size_t value = characters.find(character);
    if (value == std::string_view::npos) throw refusal;
    return static_cast<int>(value);
}

char Alphabet::WeightedCheck(std::string_view text, int maxWeight) const {
    std::size_t sum = 0;
    int weight = 1;
    for (auto character = text.rbegin(); character != text.rend(); ++character) {
        sum += ValueOf(*character) * weight;
        // Runs from 1 to maxWeight and then starts again at 1.
        weight = weight % maxWeight + 1;
    }
    return characters[sum % characters.size()];
}

void AppendNumber(std::string& text, int value) {
    text += std::to_string(value);
}

std::string ComplementToTen(long long sum) {
    std::string digit;
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten; a sum of 57
    // gives 3.
    AppendNumber(digit, static_cast<int>((10 - sum % 10) % 10));
    return digit;
}

std::string AlternatingCheckDigit(std::string_view digits, int firstWeight) {
    long long sum = 0;
    int weight = firstWeight;
    for (const char digit : digits) {
        sum += kCheckedDigits.ValueOf(digit) * weight;
        // Swaps 3 and 1, so firstWeight must be one of these two.
        weight = 4 - weight;
    }
    return ComplementToTen(sum);
}

}  // namespace BarcodeLib
