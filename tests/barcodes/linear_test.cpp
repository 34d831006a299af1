/*
 * Checks the linear symbologies from two sides. Scanned draws a text through the front end and
 * lets a scanner read the painted symbol, while Pattern calls a symbology's encoder directly and
 * compares its string of ones and zeros, for what no scanner here reads or a scan would not show.
 * Fixed tables of cases drive the loops, and the random texts come from a generator with a fixed
 * seed, so a failure can be repeated. The refusals are checked last, each with the error text that
 * its own draw left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "barcodes/symbologies.h"
#include "tests/barcodes/read_back.h"

namespace test {
namespace {

using BarcodeLib::LinearSymbology;

const std::string kDigits = ByteRange('0', '9');
// The 43 characters of plain Code 39: ten digits, 26 letters and seven signs. It is built from
// kDigits, which must therefore stay above it, as globals of one file are initialized in order.
const std::string kCode39 = kDigits + ByteRange('A', 'Z') + "-. $/+%";

// Finds the symbology by its listed name and runs its encoder without drawing anything. The result
// of the search is used unchecked, so the name must be spelled as in the list. The list is kept in
// a local because the iterator points into it.
std::string Pattern(std::string_view name, std::string text, bool addCheck = false) {
    const auto symbologies = BarcodeLib::LinearSymbologies();
    return std::ranges::find(symbologies, name, &LinearSymbology::name)->encode(text, addCheck);
}

SymbolDetails Scanned(std::string_view name, const std::string& format, std::string_view text,
                      bool addCheck) {
    // Two pixels a module keep the bars on whole pixels.
    const LinearOptions options{
        .moduleWidth = 2, .barHeight = 50, .addCheckDigit = addCheck, .showText = true};
    // Plain and extended Code 39 share the format "Code39", so the format alone cannot tell the
    // scanner that character pairs stand for one character. The second option tells it, and is on
    // for the extended name only.
    return ReadBack(Linear(name, text, options), {format, name == "Code 39 Extended"});
}

TEST(LinearBarcodes, EveryCharacterOfEverySymbologyScans) {
    std::string allPairs;
    // Pair 7 gives "07" and pair 99 gives "99", so the 200 digits hold each value that one symbol
    // of set C can carry.
    for (int pair = 0; pair < 100; ++pair) allPairs += {kDigits[pair / 10], kDigits[pair % 10]};
    // The text for Interleaved 2 of 5 runs up and then down, so that each digit comes once as the
    // first of a pair, drawn in bars, and once as the second, drawn in spaces. The last text for
    // Code 128 C mixes in letters and a tab, which that name has to accept.
    const struct {
        std::string name, format, text;
    } cases[] = {
        {"Codabar", "Codabar", kDigits + "-$:/.+"},
        {"Code 39", "Code39", kCode39},
        {"Code 39 Extended", "Code39", ByteRange(1, 127)},
        {"Code 93", "Code93", kCode39},
        {"Code 93 Extended", "Code93", ByteRange(1, 127)},
        {"Code 128", "Code128", ByteRange(1, 127)},
        {"Code 128 A", "Code128", ByteRange(1, 95)},
        {"Code 128 B", "Code128", ByteRange(32, 127)},
        {"Code 128 C", "Code128", allPairs},
        {"Code 128 C", "Code128", "a12\tB3456c"},
        {"Interleaved 2 of 5", "ITF", "01234567899876543210"},
    };
    // Bytes are compared, not text, since many of the characters are control characters.
    for (const auto& [name, format, text] : cases)
        EXPECT_EQ(Scanned(name, format, text, false).bytes, text) << name;
}

TEST(LinearBarcodes, CheckDigitsAndPaddingReachTheScanner) {
    // Interleaved 2 of 5 needs an even number of digits, and the zero in front is added after the
    // check digit is counted in: "123456" becomes "1234565" and then "01234565", while thirteen
    // digits and their check digit need no zero. Extended Code 39 computes its check over the
    // pairs it really draws: "a" is drawn as "+A", 41 + 10 = 51, and 51 mod 43 is 8.
    const struct {
        std::string name, format, text;
        bool addCheck;
        std::string scanned;
    } cases[] = {
        {"Code 39", "Code39", "CODE39", true, "CODE39W"},
        {"Code 39 Extended", "Code39", "a", true, "a8"},
        {"Interleaved 2 of 5", "ITF", "1234567", false, "01234567"},
        {"Interleaved 2 of 5", "ITF", "1540014128876", true, "15400141288763"},
        {"Interleaved 2 of 5", "ITF", "123456", true, "01234565"},
        {"EAN 8", "EAN-8", "1234567", true, "12345670"},
        {"EAN 13", "EAN-13", "123456789012", true, "1234567890128"},
        {"EAN 13", "EAN-13", "6901234567892", false, "6901234567892"},
        {"UPC A", "UPC-A", "12345678901", true, "123456789012"},
        {"UPC E", "UPC-E", "0123456", true, "01234565"},
    };
    for (const auto& [name, format, text, addCheck, scanned] : cases) {
        EXPECT_EQ(Scanned(name, format, text, addCheck).text, scanned) << name;
    }
}

// The scanner verifies the check characters of all of these.
TEST(LinearBarcodes, RandomTextsScan) {
    // The standard fixes the sequence of this generator, so seed 1 gives the same texts on each
    // run and platform.
    std::mt19937 random(1);
    // The parts follow the sets of Code 128: 1 to 31 exist only in set A, 96 to 127 only in set B,
    // 32 to 95 in both, and runs of digits invite set C. Mixing them forces changes of set.
    const std::vector<std::string> ascii{kDigits, ByteRange(1, 31), ByteRange(32, 95), ByteRange(96, 127)};
    for (int round = 0; round < 150; ++round) {
        const std::string text = RandomText(random, ascii, 1 + random() % 40);
        EXPECT_EQ(Scanned("Code 128", "Code128", text, false).bytes, text);
        EXPECT_EQ(Scanned("Code 93 Extended", "Code93", text, false).bytes, text);

        // Fills the given start with random digits up to the length without a check digit, has the
        // check digit added, and cuts it off the scanned text again before comparing.
        const auto expectRetail = [&](const char* name, const char* format, std::string digits, int length) {
            digits += RandomText(random, {kDigits}, length - digits.size());
            EXPECT_EQ(Scanned(name, format, digits, true).text.substr(0, length), digits) << name;
        };
        expectRetail("EAN 8", "EAN-8", "", 7);
        // The first digit runs from 1 to 9 and is never 0, because an EAN 13 symbol that starts
        // with 0 is the same as a UPC A symbol and could be reported as one.
        expectRetail("EAN 13", "EAN-13", std::to_string(1 + round % 9), 12);
        expectRetail("UPC A", "UPC-A", "", 11);
        // The first digit of UPC E is the number system, which can only be 0 or 1.
        expectRetail("UPC E", "UPC-E", std::to_string(round % 2), 7);
    }
}

TEST(LinearBarcodes, Gs1MarksBecomeFunctionCharacters) {
    // The fullwidth colon stands for FNC1 and the fullwidth parentheses are dropped. The colon at
    // the start shows only in the identifier, "]C1"; the later one, which ends the field of
    // variable length, is read as the group separator, octal 35. An octal escape ends after three
    // digits, so the "2177" after it is plain text.
    const SymbolDetails symbol =
        Scanned("Code 128", "Code128", "：（01）06901234567892（10）AB1：（21）77", false);
    EXPECT_EQ(symbol.identifier, "]C1");
    EXPECT_EQ(symbol.bytes, "010690123456789210AB1\0352177");
}

TEST(LinearBarcodes, Code128SwitchesSetsGreedily) {
    // "A1234B" takes six symbols: A, the change to C, 12, 34, the change back and B. "A123B" takes
    // five, as three digits are not worth a change. "A12345" also takes six, because the encoder
    // pairs digits from the first one on; A, 1, change, 23, 45 would need five.
    const struct {
        std::string text;
        std::size_t dataSymbols;
    } cases[] = {
        {"12", 1},   {"12345", 4}, {"A123B", 5},  {"A1234B", 6}, {"A12345", 6},
        {"\tAa", 4}, {"a\t", 3},   {"12：34", 3}, {"\t：", 3},   {"：（01）12345678901234", 10},
    };
    for (const auto& [text, dataSymbols] : cases) {
        // Start and check symbols are 11 modules wide like the data, and the stop symbol is 13.
        // "12" is one data symbol, so 11 * 3 + 13 = 46 modules.
        EXPECT_EQ(Pattern("Code 128", text).size(), 11 * (dataSymbols + 2) + 13) << text;
    }
}

// No reader at hand knows these four. A space parts the characters of a pattern.
TEST(LinearBarcodes, PatternsWorkedOutByHand) {
    // In Plessey a bit 0 is drawn as 100 and a bit 1 as 110, highest bit first: 6 is 0110 and
    // gives 100 110 110 100. The groups 110 and 1001 at the ends are start and stop.
    const struct {
        std::string name, text, pattern;
    } cases[] = {
        {"Code 11", "0123456789-",
         "10110010 1010110 11010110 10010110 11001010 10110110 11011010 10011010 10100110 11010010 1101010 "
         "1011010 1011001"},
        {"Standard 2 of 5", "0123456789",
         "101000 0000101000 1000000010 0010000010 1010000000 0000100010 1000100000 0010100000 0000001010 "
         "1000001000 0010001000 10001"},
        {"Plessey", "0169", "110 100100100100 100100100110 100110110100 110100100110 1001"},
        {"Postnet", "0123456789", "1 11000 00011 00101 00110 01001 01010 01100 10001 10010 10100 1"},
    };
    // Taken by value, as the spaces are erased from the pattern and the table is const.
    for (auto [name, text, pattern] : cases) {
        std::erase(pattern, ' ');
        EXPECT_EQ(Pattern(name, text), pattern) << name;
    }
}

TEST(LinearBarcodes, CheckCharactersWorkedOutByHand) {
    // Code 11 weights its characters from the right, starting at 1, with "-" worth 10: "50" gives
    // 0 * 1 + 5 * 2 = 10, hence "-". Codabar has no check character here, so asking for one must
    // change nothing. The long Plessey texts go far beyond what an integer type can hold.
    const struct {
        std::string name, text, check;
    } cases[] = {
        {"Code 11", "123-45", "5"},
        {"Code 11", "", "0"},
        {"Code 11", "50", "-"},
        {"Code 11", "11111111", "3"},      // 36 mod 11, and too short for a second.
        {"Code 11", "111111111", "12"},    // 45, then 46: the second's weights start again after 9.
        {"Code 11", "11111111111", "17"},  // 56, then 51: the first's start again after 10.
        {"Standard 2 of 5", "1234", "2"},  // Weighted from the left.
        {"Plessey", "1234", "4"},
        {"Plessey", "1234567", "4"},
        {"Postnet", "55", "0"},
        {"Plessey", "1234567890", "3"},     // 24680 doubled, 49360, gives 22; 9 + 7 + 5 + 3 + 1 gives 25.
        {"Plessey", Repeat("9", 19), "9"},  // 9999999999 doubled, 19999999998, gives 90; then 81.
        {"Plessey", Repeat("0", 1000) + "5", "9"},  // 5 doubled, 10, gives 1.
        {"Postnet", "123", "4"},
        {"Codabar", "12", ""},
    };
    for (const auto& [name, text, check] : cases) {
        // The check character is compared through the bars: asking for it must give the same
        // pattern as writing it at the end of the text by hand.
        EXPECT_EQ(Pattern(name, text, true), Pattern(name, text + check)) << name << ' ' << text;
    }
}

TEST(LinearBarcodes, RefusalsKeepTheSymbolAndSayWhy) {
    // Messages are compared whole, spelling included, so rewording one in the library means
    // changing its row here. "（）" consists of marks alone and counts as empty once they are
    // dropped, and "A\xEF\xBC" ends in the middle of a fullwidth mark, whose third byte is needed
    // to recognize it.
    const struct {
        std::string name, text;
        bool addCheck;
        std::string message;
    } cases[] = {
        {"Codabar", "1A", false, "[Codabar] The text contains not suported chars."},
        {"Code 11", "", false, "[Code11] Invalid text length 0."},
        {"Code 11", "1x", true, "[Code11] The text contains not suported chars."},
        {"Code 39", "", true, "[Code39] Invalid text length 0."},
        {"Code 39 Extended", "é", false, "[Code39] The text contains unsuported chars."},
        {"Code 93", "A&B", false, "[Code93] The text contains unsuported chars."},
        {"Code 93 Extended", "", false, "[Code93] Invalid text length 0."},
        {"Code 93", "\x83Z", false, "[Code93] The text contains unsuported chars."},
        {"Code 128", "é", false, "[Code128] Invalid text char."},
        {"Code 128", "（）", false, "[Code128] Invalid text length 0."},
        {"Code 128", "A\xEF\xBC", false, "[Code128] Invalid text char."},
        {"Code 128 A", "a", false, "[Code128A] The text contains not suported chars."},
        {"Code 128 B", "\t", false, "[Code128B] The text contains not suported chars."},
        {"Code 128 C", "123", false, "[Code128C] Invalid text length."},
        {"Code 128 C", "12é", false, "[Code128A] The text contains not suported chars."},
        {"EAN 8", "12345678", true, "[EAN8] Invalid text length not equal 7."},
        {"EAN 8", "123456x", true, "Invalid number"},
        {"EAN 13", "123456789012", false, "[EAN13] Invalid text length ."},
        {"EAN 13", "x234567890128", false, "[EAN13] Only numbers suported."},
        {"UPC A", "1", false, "[UPCA] Invalid text length."},
        {"UPC E", "012345x", true, "[UPCE] Invalid char."},
        {"UPC E", "x1234565", false, "[UPCE] O padrao suporta apenas numeros."},
        {"Interleaved 2 of 5", "1x", false, "[Interleaved2of5] Only numbers suported."},
        {"Standard 2 of 5", "1x", true, "Invalid number"},
        {"Plessey", "", true, "[MSIPlessey] Invalid text length ."},
        {"Plessey", Repeat("9", 19) + "x", true, "Invalid number"},
        {"Postnet", "1x", true, "[PostNet] O padrao suporta apenas numeros."},
    };
    const BarcodeResult before = Linear("Code 39", "A");
    for (const auto& [name, text, addCheck, message] : cases) {
        // Each case starts from a symbol that holds a drawing. With an empty one, a refusal that
        // wiped the result would go unnoticed.
        BarcodeResult symbol = before;
        EXPECT_FALSE(DrawBarcode1D(symbol, name, text, {.addCheckDigit = addCheck})) << name << ' ' << text;
        // The error text is read before anything else is drawn, so it belongs to the refusal just
        // made.
        EXPECT_EQ(LastBarcodeError(), message);
        EXPECT_TRUE(symbol.path == before.path && symbol.width == before.width);
    }
}

}  // namespace
}  // namespace test
