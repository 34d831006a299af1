#pragma once

#include <string>
#include <string_view>

// What all linear encoders share.
namespace BarcodeLib {

// Turns a text into a pattern of '0' and '1', which is one of three kinds:
//   module       one character a module; '1' is dark
//   wide/narrow  one character an element, bar and space in turn from a bar; '1' is wide
//   POSTNET      one character a bar; '1' is full height
// A text that cannot be encoded is refused by throwing the message, a `const char*`.
class BarcodeEncoder {
public:
    virtual ~BarcodeEncoder() = default;

    // The check characters of the text; none where the symbology has none to offer.
    virtual std::string CheckDigit(std::string_view /*text*/) const { return {}; }

    // The pattern. With `addCheck`, the check characters are appended to `text` and encoded too.
    virtual std::string Encode(std::string& text, bool addCheck) const = 0;
};

// The characters of a symbology in the order of their values, and its message for any other.
struct Alphabet {
    std::string_view characters;
    const char* refusal;

    int ValueOf(char character) const;

    // The values weighted from the right with 1, 2, ... maxWeight, 1, 2, ... and summed, modulo the
    // number of characters; the result is the character of that value.
    char WeightedCheck(std::string_view text, int maxWeight) const;
};

constexpr std::string_view kDigits = "0123456789";

// The digits as the steps that compute a check digit read them.
constexpr Alphabet kCheckedDigits{kDigits, "Invalid number"};

void AppendNumber(std::string& text, int value);

// The digit that brings the sum up to a multiple of ten.
std::string ComplementToTen(long long sum);

// The check digit of digits weighted 3 and 1 in turn, the leftmost with `firstWeight`.
std::string AlternatingCheckDigit(std::string_view digits, int firstWeight);

}  // namespace BarcodeLib
