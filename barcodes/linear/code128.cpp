/*
 * Turns a text into a list of symbol values, then the values into modules. The general encoder and
 * the set C one share a greedy pass that switches code sets as it goes, while the A and B encoders
 * stay in one set and refuse what it lacks. All of them end in PatternOf, which adds the check
 * symbol, the stop symbol and the final bar, so the value lists must begin with a start symbol and
 * contain neither of the closing ones.
 */
#include "barcodes/linear/code128.h"

#include <algorithm>
#include <vector>

#include "paths/layout/utf8.h"
#include "platform/base/ascii.h"

namespace BarcodeLib {
namespace {

// By symbol value: the widths of bar, space, bar, space, bar and space.
constexpr std::string_view kWidths[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "233111",
};
// FNC1 has this same value in all three sets, so it can be written without regard to the current
// one.
constexpr int kFnc1 = 102;
constexpr int kStop = 106;
constexpr std::size_t kCheckModulus = 103;
constexpr std::string_view kTerminationBar = "11";
constexpr const char* kNotInSetA = "[Code128A] The text contains not suported chars.";

// A code set, known by the symbol that starts a barcode in it and the symbol that changes to it
// from another set.
struct CodeSet {
    int start;
    int switchTo;

    bool operator==(const CodeSet&) const = default;
};
constexpr CodeSet kSetA{103, 101};
constexpr CodeSet kSetB{104, 100};
constexpr CodeSet kSetC{105, 99};

bool StartsWithDigits(std::u32string_view codes, std::size_t count) {
    return codes.size() >= count && std::ranges::all_of(codes.substr(0, count), platform::IsAsciiDigit);
}

// Needs two digits at the front: "47" gives 47. NextSet ensures this by choosing set C only for
// two digits or for FNC1.
int Code128PairValue(std::u32string_view codes) {
    return static_cast<int>(10 * (codes[0] - '0') + (codes[1] - '0'));
}

// The set in which the first of the codes is written, coming from the current one.
CodeSet NextSet(CodeSet current, std::u32string_view codes, std::size_t digitsForSetC) {
    // Once in set C, two more digits are enough to stay. Entering it costs a switch symbol, so the
    // caller sets how long a run must be.
    if (StartsWithDigits(codes, current == kSetC ? 2 : digitsForSetC)) return kSetC;
    if (current == kSetC && codes[0] == Code128Encoder::kFnc1Mark) return kSetC;
    // Set A is kept until a code of 96 or more appears, and is entered from B or C only for a
    // control character. This avoids switching back and forth over characters that both sets hold.
    return codes[0] < (current == kSetA ? 96U : 32U) ? kSetA : kSetB;
}

// The start symbol and the data, in one greedy pass. A run of `digitsForSetC` digits enters set C.
std::vector<int> ValuesInAnySet(std::u32string_view codes, std::size_t digitsForSetC) {
    // At the start two digits are enough for set C, since the start symbol selects the set without
    // an extra switch. "1234A" gives 105, 12, 34, then 100 to change to B, and 33.
    CodeSet set = NextSet(kSetB, codes, 2);
    std::vector<int> values{set.start};
    while (!codes.empty()) {
        if (const CodeSet next = NextSet(set, codes, digitsForSetC); next != set) {
            set = next;
            values.push_back(set.switchTo);
        }
        if (set == kSetC && codes[0] != Code128Encoder::kFnc1Mark) {
            values.push_back(Code128PairValue(codes));
            codes.remove_prefix(2);
        } else {
            values.push_back(set == kSetA ? Code128Encoder::ValueInSetA(codes[0])
                                          : Code128Encoder::ValueInSetB(codes[0]));
            codes.remove_prefix(1);
        }
    }
    return values;
}

// Reads plain bytes, not UTF-8, so a byte above 127 reaches valueOf and is refused there.
std::vector<int> ValuesInOneSet(std::string_view text, CodeSet set, int (*valueOf)(char32_t)) {
    std::vector<int> values{set.start};
    for (const unsigned char byte : text) values.push_back(valueOf(byte));
    return values;
}

// The start symbol counts once, and each later value is multiplied by its position. For "12" the
// values are 105 and 12, so the check symbol is 117 % 103 = 14.
std::string PatternOf(std::vector<int> values) {
    std::size_t sum = values[0];
    for (std::size_t position = 1; position < values.size(); ++position) {
        sum += values[position] * position;
    }
    values.push_back(static_cast<int>(sum % kCheckModulus));
    values.push_back(kStop);

    std::string pattern;
    for (const int value : values) {
        for (std::size_t i = 0; i < kWidths[value].size(); ++i) {
            // Even positions are bars and odd ones spaces: "212222" becomes 11011001100.
            pattern.append(kWidths[value][i] - '0', i % 2 == 0 ? '1' : '0');
        }
    }
    // The stop symbol ends in a space, so a last bar is needed to close it.
    return pattern.append(kTerminationBar);
}

}  // namespace

bool Code128Encoder::Takes(char32_t code) {
    return (code >= 1 && code <= 127) || code == kFnc1Mark || code == kOpenMark || code == kCloseMark;
}

// Control characters follow the printable ones: 'A' (65) gives 33 and a tab (9) gives 73. FNC1 is
// tested first, because its mark lies above 96 and would be refused.
int Code128Encoder::ValueInSetA(char32_t code) {
    if (code == kFnc1Mark) return kFnc1;
    if (code >= 96) throw kNotInSetA;
    return static_cast<int>(code < 32 ? code + 64 : code - 32);
}

// Subtracting 32 maps the space to 0 and code 127 to 95.
int Code128Encoder::ValueInSetB(char32_t code) {
    if (code == kFnc1Mark) return kFnc1;
    if (code < 32 || code > 127) throw "[Code128B] The text contains not suported chars.";
    return static_cast<int>(code - 32);
}

// Builds two texts in one pass: `codes` for the symbol and `shown` for the caption. A text of
// nothing but parenthesis marks leaves no codes and is refused.
std::string Code128Encoder::Encode(std::string& text, bool /*addCheck*/) const {
    std::u32string codes;
    std::string shown;
    for (std::string_view rest = text; !rest.empty();) {
        char32_t code = 0;
        const std::size_t length = DecodeUtf8Char(rest, code);
        if (length == 0 || !Takes(code)) throw "[Code128] Invalid text char.";
        rest.remove_prefix(length);
        if (code == kOpenMark || code == kCloseMark) {
            shown += code == kOpenMark ? '(' : ')';
        } else {
            codes += code;
            // The cast loses nothing: with the three marks ruled out, Takes admits only 1 to 127.
            if (code != kFnc1Mark) shown += static_cast<char>(code);
        }
    }
    if (codes.empty()) throw "[Code128] Invalid text length 0.";

    // Replaced only now, because `rest` is a view of the old text during the loop.
    text = shown;
    return PatternOf(ValuesInAnySet(codes, 4));
}

std::string Code128AEncoder::Encode(std::string& text, bool /*addCheck*/) const {
    if (text.empty()) throw "[Code128A] Invalid text length.";
    return PatternOf(ValuesInOneSet(text, kSetA, &ValueInSetA));
}

std::string Code128BEncoder::Encode(std::string& text, bool /*addCheck*/) const {
    if (text.empty()) throw "[Code128B] Invalid text length.";
    return PatternOf(ValuesInOneSet(text, kSetB, &ValueInSetB));
}

// The length must be even, but the characters need not be digits. Two digits suffice to enter set
// C, so "A123" is written as 'A' in B, 12 in C and '3' in B again.
std::string Code128CEncoder::Encode(std::string& text, bool /*addCheck*/) const {
    if (text.empty() || text.size() % 2 != 0) throw "[Code128C] Invalid text length.";
    std::u32string codes;
    for (const unsigned char byte : text) {
        if (byte > 127) throw kNotInSetA;
        codes += byte;
    }
    return PatternOf(ValuesInAnySet(codes, 2));
}

}  // namespace BarcodeLib
