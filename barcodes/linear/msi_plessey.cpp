#include "barcodes/linear/msi_plessey.h"

#include <cstdint>
#include <limits>

namespace BarcodeLib {

std::string MSIPlesseyEncoder::CheckDigit(std::string_view text) const {
    // Every other digit, ending with the last, makes one number, whose double must fit 32 bits.
    constexpr long long kMaxNumber = std::numeric_limits<std::int32_t>::max() / 2;
    long long number = 0;
    long long sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int digit = kCheckedDigits.ValueOf(text[i]);
        if ((text.size() - i) % 2 == 0) {
            sum += digit;
        } else {
            number = number * 10 + digit;
            if (number > kMaxNumber) throw kCheckedDigits.refusal;
        }
    }
    for (number *= 2; number > 0; number /= 10) sum += number % 10;
    return ComplementToTen(sum);
}

std::string MSIPlesseyEncoder::Encode(std::string& text, bool addCheck) const {
    constexpr Alphabet kAlphabet{kDigits, "[MSIPlessey] Only numbers suported."};
    if (text.empty()) throw "[MSIPlessey] Invalid text length .";
    if (addCheck) text += CheckDigit(text);

    std::string pattern = "110";
    for (const char digit : text) {
        const int value = kAlphabet.ValueOf(digit);
        for (const int bit : {8, 4, 2, 1}) pattern += (value & bit) != 0 ? "110" : "100";
    }
    return pattern + "1001";
}

}  // namespace BarcodeLib
