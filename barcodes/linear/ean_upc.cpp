/*
 * Builds the retail symbols from one digit table, from which the two left-hand codes are derived.
 * Each encoder first brings its text to full length, then chooses the parities of the left digits
 * and assembles the halves. EAN-13 and UPC-E also use those parities to carry digits that have no
 * bars of their own. UPC-E has only a left half, and its check digit is that of the UPC-A number
 * it abbreviates.
 */
#include "barcodes/linear/ean_upc.h"

namespace BarcodeLib {
namespace {

// The right-hand codes. Inverting one gives the L code and reversing it the G code: for 0,
// "1110010" gives "0001101" and "0100111".
constexpr std::string_view kRightCodes[] = {
    "1110010", "1100110", "1101100", "1000010", "1011100",
    "1001110", "1010000", "1000100", "1001000", "1110100",
};

// One digit is carried by the parities of six others: '1' picks the G code, '0' the L code.
constexpr std::string_view kEan13Parities[] = {
    "000000", "001011", "001101", "001110", "010011", "011001", "011100", "010101", "010110", "011010",
};
// Indexed by the check digit, for number system 0; Encode inverts the row for any other.
constexpr std::string_view kUpcEParities[] = {
    "111000", "110100", "110010", "110001", "101100", "100110", "100011", "101010", "101001", "100101",
};
constexpr std::string_view kAllL = "000000";

constexpr std::string_view kGuard = "101";
constexpr std::string_view kCentreGuard = "01010";
constexpr std::string_view kUpcEGuard = "010101";
constexpr const char* kUpcELength = "[UPCE] Invalid text length .";

void AppendInverted(std::string& text, std::string_view pattern) {
    for (const char module : pattern) text += module == '1' ? '0' : '1';
}

void AppendReversed(std::string& text, std::string_view pattern) {
    text.append(pattern.rbegin(), pattern.rend());
}

// The start guard and the digits in L and G codes.
std::string LeftHalf(std::string_view digits, std::string_view parities, const Alphabet& alphabet) {
    std::string pattern(kGuard);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Needs at least as many parities as digits; extra ones are ignored, so the four left
        // digits of EAN-8 can share the six-place kAllL.
        const auto append = parities[i] == '1' ? AppendReversed : AppendInverted;
        append(pattern, kRightCodes[alphabet.ValueOf(digits[i])]);
    }
    return pattern;
}

// Expects an even number of digits. The parities apply to the left half only, as the right half
// has a single code.
std::string BothHalves(std::string_view digits, std::string_view parities, const Alphabet& alphabet) {
    const std::size_t half = digits.size() / 2;
    std::string pattern = LeftHalf(digits.substr(0, half), parities, alphabet).append(kCentreGuard);
    for (const char digit : digits.substr(half)) pattern += kRightCodes[alphabet.ValueOf(digit)];
    return pattern.append(kGuard);
}

// Brings the text to all `length` digits of the symbol.
void Complete(const EANEncoder& encoder, std::string& text, bool addCheck, std::size_t length,
              const char* wrongLength) {
    // The length has to be exact, because the encoders then pick digits by position.
    if (text.size() != (addCheck ? length - 1 : length)) throw wrongLength;
    if (addCheck) text += encoder.CheckDigit(text);
}

}  // namespace

// Weights alternate from the left, so the length decides the first one. "1234567" has odd length
// and starts with 3: the sum is 60 and the check digit 0.
std::string EANEncoder::CheckDigit(std::string_view text) const {
    // The rightmost digit weighs 3.
    return AlternatingCheckDigit(text, text.size() % 2 == 1 ? 3 : 1);
}

std::string EAN8Encoder::Encode(std::string& text, bool addCheck) const {
    Complete(
        *this, text, addCheck, 8,
        addCheck ? "[EAN8] Invalid text length not equal 7." : "[EAN8] Invalid text length not equal 8.");
    return BothHalves(text, kAllL, {kDigits, "[EAN8] Only numbers suported."});
}

std::string EAN13Encoder::Encode(std::string& text, bool addCheck) const {
    constexpr Alphabet kAlphabet{kDigits, "[EAN13] Only numbers suported."};
    Complete(*this, text, addCheck, 13, "[EAN13] Invalid text length .");
    // The first digit selects the parities and the other twelve are drawn, six in each half.
    return BothHalves(text.substr(1), kEan13Parities[kAlphabet.ValueOf(text[0])], kAlphabet);
}

std::string UPCAEncoder::Encode(std::string& text, bool addCheck) const {
    Complete(*this, text, addCheck, 12, "[UPCA] Invalid text length.");
    // All twelve digits are drawn, with the same bars as an EAN-13 whose first digit is 0.
    return BothHalves(text, kAllL, {kDigits, "[UPCA] Only numbers suported."});
}

std::string UPCEEncoder::CheckDigit(std::string_view text) const {
    // Needed because the expansion also accepts eight digits and would then carry a check digit
    // into the sum.
    if (text.size() != 7) throw kUpcELength;
    return EANEncoder::CheckDigit(ExpandUPCEToUPCA(text));
}

std::string UPCEEncoder::Encode(std::string& text, bool addCheck) const {
    constexpr Alphabet kAlphabet{kDigits, "[UPCE] O padrao suporta apenas numeros."};
    Complete(*this, text, addCheck, 8, kUpcELength);

    // After Complete, the last digit is the check digit, given or computed.
    std::string_view parities = kUpcEParities[kAlphabet.ValueOf(text.back())];
    std::string inverted;
    if (const int numberSystem = kAlphabet.ValueOf(text.front()); numberSystem != 0) {
        AppendInverted(inverted, parities);
        // `parities` is now a view of `inverted`, which must therefore live until the pattern is
        // built. Check digit 1 turns "110100" into "001011".
        parities = inverted;
    }
    // Only the middle six digits get bars; the number system and the check digit show in the
    // parities alone.
    return LeftHalf(text.substr(1, 6), parities, kAlphabet).append(kUpcEGuard);
}

// The seventh digit tells where the zeros were. "0425261" ends in 1, so the recipe "0126....345"
// yields "04210000526".
std::string ExpandUPCEToUPCA(std::string_view text) {
    if (text.size() != 7 && text.size() != 8) throw "[UPCE] Invalid text length.";
    const int form = Alphabet{kDigits, "[UPCE] Invalid char."}.ValueOf(text[6]);

    // A digit names a position of the text; '.' is a zero that was left out.
    const std::string_view recipe = form <= 2   ? "0126....345"
                                    : form == 3 ? "0123.....45"
                                    : form == 4 ? "01234.....5"
                                                : "012345....6";
    std::string expanded;
    for (const char source : recipe) expanded += source == '.' ? '0' : text[source - '0'];
    // Adds the check digit if there is one; with seven digits the rest is empty.
    return expanded.append(text.substr(7));
}

}  // namespace BarcodeLib
