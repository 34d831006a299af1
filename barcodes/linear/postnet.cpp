/*
 * Spells each digit as five bars, two of them full, between two frame bars, and on request first
 * adds to the caller's text the check digit made from the sum of its digits.
 */
#include "barcodes/linear/postnet.h"

namespace BarcodeLib {
namespace {

constexpr Alphabet kAlphabet{kDigits, "[PostNet] O padrao suporta apenas numeros."};
constexpr std::string_view kPatterns[] = {
    "11000", "00011", "00101", "00110", "01001", "01010", "01100", "10001", "10010", "10100",
};
constexpr std::string_view kFrameBar = "1";

}  // namespace

std::string PostNetEncoder::CheckDigit(std::string_view text) const {
    long long sum = 0;
    for (const char digit : text) sum += kAlphabet.ValueOf(digit);
    return ComplementToTen(sum);
}

std::string PostNetEncoder::Encode(std::string& text, bool addCheck) const {
    if (text.empty()) throw "[PostNet] Tamanho de texto invalido 0.";
    if (addCheck) text += CheckDigit(text);

    // n digits, the check digit counted, give 5n + 2 bars.
    std::string pattern(kFrameBar);
    for (const char digit : text) pattern += kPatterns[kAlphabet.ValueOf(digit)];
    return pattern.append(kFrameBar);
}

}  // namespace BarcodeLib
