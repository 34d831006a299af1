#include "barcodes/linear/msi_plessey.h"

namespace BarcodeLib {

std::string MSIPlesseyEncoder::CheckDigit(std::string_view text) const {
    // Every other digit, ending with the last, makes one number, whose double has its digits summed. A
    // doubled digit carries at most one into the next, so that sum is taken digit by digit, for any length.
    int sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int digit = kCheckedDigits.ValueOf(text[i]);
        const int term = (text.size() - i) % 2 == 0 ? digit : digit * 2 / 10 + digit * 2 % 10;
        sum = (sum + term) % 10;
    }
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
