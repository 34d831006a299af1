/*
 * Follows a text through the PDF417 encoder stage by stage: the split into segments, their
 * compaction into codewords, the check words, and the choice of columns, rows and error level. The
 * early stages are compared with values worked out by hand, where a scan would show only that
 * something is wrong. The later tests go through the front end and read the drawn symbol back, at
 * the limits of each mode and with mixed random texts.
 */
#include <gmock/gmock.h>

#include "barcodes/matrix/pdf417/compaction.h"
#include "barcodes/matrix/pdf417/encoder.h"
#include "barcodes/matrix/pdf417/error_correction.h"
#include "tests/barcodes/read_back.h"

namespace test {
namespace {

using namespace BarcodeLib::pdf417;

// A line for each segment: its mode's letter, then its text.
std::string Listed(std::string_view text) {
    std::string lines;
    for (const auto& [mode, part] : SplitIntoSegments(text)) {
        lines.append(1, static_cast<char>(mode)).append(part).append(1, '\n');
    }
    return lines;
}

// Runs the encoder alone. A failure is reported in the error field of the parameters, so callers
// that expect one look there.
PDF417Params Encoded(std::string_view text) {
    PDF417Params params{.text = text};
    PDF417Encoder::Encode(params);
    return params;
}

SymbolDetails Scanned(const std::string& text) {
    BarcodeResult symbol;
    // The outcome of drawing is not checked here. If nothing is drawn, the scanner finds nothing,
    // and the comparison in the caller fails.
    DrawBarcode2D(symbol, "PDF 417", text, {2, 6});
    return ReadBack(symbol, {"PDF417"});
}

TEST(Pdf417, SplitsTextsIntoSegments) {
    // Digits get their own segment only when that pays: a text of nothing but digits from eight
    // on, but next to letters twelve stay text and thirteen do not. A single high byte may stay
    // inside a text segment, as in "XY\xE9Z", yet with one letter before it the whole becomes
    // bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"1234567", "T1234567\n"},
        {"12345678", "N12345678\n"},
        {"123456789012x", "T123456789012x\n"},
        {"x1234567890123x", "Tx\nN1234567890123\nTx\n"},
        {"XY\xE9Z", "TXY\xE9Z\n"},
        {"X\xE9Z", "BX\xE9Z\n"},
        {"\xE9Hello\xE9", "T\xE9Hello\xE9\n"},
        {"中four文seven", "B中four文\nTseven\n"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Listed(text), lines);
}

TEST(Pdf417, CompactsAsWorkedOutByHand) {
    // Text mode packs two values into a codeword as 30 * first + second. "PDF417" starts among the
    // capitals: P and D give 15 * 30 + 3 = 453, F and the latch to digits 5 * 30 + 28 = 178, then
    // 4 * 30 + 1 = 121, and 7 with the filler 29 gives 239.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"PDF417", {453, 178, 121, 239}},
        {"aBcDEF", {810, 811, 88, 843, 125}},              // A shift to Alpha, then a latch.
        {"A;B;;;C", {29, 1, 865, 0, 29, 89}},              // A shift to Punctuation, then a latch.
        {"X;;;;\xE9Z", {718, 750, 0, 29, 913, 233, 779}},  // The filler leaves Punctuation.
        {"000213298174000", {902, 1, 624, 434, 632, 282, 200}},
        {"\xE7\x65\x0B\x61\xCD\x02", {924, 387, 700, 208, 213, 302}},
        {"中", {901, 0xE4, 0xB8, 0xAD}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<int> codewords;
        AppendCompacted(codewords, SplitIntoSegments(text));
        EXPECT_EQ(codewords, expected) << text;
    }

    // The first word is the length: itself and four data words. Level 1 then adds 2 * 2 = 4 check
    // words, which the length does not count.
    std::vector<int> codewords{5, 453, 178, 121, 239};
    AppendCheckWords(codewords, 1);
    EXPECT_THAT(codewords, testing::ElementsAre(5, 453, 178, 121, 239, 452, 327, 657, 619));
}

TEST(Pdf417, FillsItsShapeWithErrorCorrection) {
    const struct {
        int letters, columns, rows, level;
    } cases[] = {{2, 1, 10, 2}, {78, 3, 16, 2}, {80, 3, 19, 3}, {640, 10, 39, 5}, {1850, 16, 58, 0}};
    for (const auto& [letters, columns, rows, level] : cases) {
        const PDF417Params code = Encoded(Repeat("A", letters));
        EXPECT_EQ(std::tuple(code.codeColumns, code.codeRows, code.errorLevel),
                  std::tuple(columns, rows, level));
        // The first codeword also counts the padding, so with the check words it must fill the
        // shape exactly.
        EXPECT_EQ(code.codewords.at(0) + CheckWordCount(level), columns * rows);
    }
}

TEST(Pdf417, EachModeScansUpToItsCapacity) {
    std::mt19937 random(6);
    const std::pair<std::string, std::size_t> modes[] = {
        {ByteRange('A', 'Z'), 1850}, {ByteRange('0', '9'), 2710}, {ByteRange(128, 255), 1108}};
    for (const auto& [alphabet, capacity] : modes) {
        const std::string text = RandomText(random, {alphabet}, capacity + 1);
        // Shrinks by a fifth each time. Integer division takes 5 through 4, 3, 2 and 1 to 0, so
        // the shortest texts are scanned as well and the loop ends.
        for (std::size_t length = capacity; length > 0; length = length * 4 / 5) {
            EXPECT_TRUE(Scanned(text.substr(0, length)).bytes == text.substr(0, length)) << length;
        }
        BarcodeResult symbol;
        // One character beyond the capacity has to leave the symbol empty.
        DrawBarcode2D(symbol, "PDF 417", text, {});
        EXPECT_TRUE(symbol.IsEmpty());
    }
    EXPECT_EQ(Encoded(Repeat("1", 5421)).error, PDF417Params::Error::TextTooLong);
}

TEST(Pdf417, TextsOfEveryKindScan) {
    for (const std::string text : {"上海市浦东新区世纪大道100号", "こんにちは、世界。テスト"}) {
        EXPECT_EQ(Scanned(text).text, text);
    }
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const std::string text =
            RandomText(random,
                       {ByteRange('0', '9'), ByteRange('a', 'z'), ByteRange('A', 'Z'), ByteRange(1, 255),
                        ByteRange(' ', '~'), ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'"},
                       1 + random() % 120);
        // Random bytes are seldom valid in one encoding, so here the raw bytes are compared and
        // not the decoded text.
        EXPECT_EQ(Scanned(text).bytes, text);
    }
}

}  // namespace
}  // namespace test
