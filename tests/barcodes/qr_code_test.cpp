/*
 * Tests the QR encoder both from outside and from within. Full symbols of each version and level
 * are drawn and scanned, while segments, codewords, format bits and mask penalties are compared
 * with worked values or with a second, simpler computation. The inner test builds a symbol by hand
 * in the encoder's own order: segments, data codewords, error correction, modules, mask. That
 * matters because a scanner silently mends small mistakes, so a successful scan alone proves
 * little.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "barcodes/matrix/qr/encoder.h"
#include "barcodes/matrix/qr/penalty.h"
#include "barcodes/matrix/qr/segments.h"
#include "tests/barcodes/read_back.h"

namespace test {
namespace {

using namespace BarcodeLib;
using namespace BarcodeLib::qr;

const ScanOptions kAlone{.format = "QRCode", .alone = true};

// The most bytes that fit in one byte segment. Its header has 4 bits for the mode and 8 for the
// count, 16 from version 10 on, so 12 or 20 bits, which cost 2 or 3 whole codewords. Version 1 at
// level 1 has 16 data codewords and takes 14 bytes.
int ByteCapacity(int version, int level) {
    return DataCapacity(version, level) - (version < 10 ? 2 : 3);
}

// The scoring rules, module by module.
int PlainPenalty(const Modules& modules) {
    const int side = static_cast<int>(modules.size());
    int penalty = 0;
    int light = 0;
    for (int a = 0; a < side; ++a) {
        std::string row, column;
        for (int b = 0; b < side; ++b) {
            row += modules[a][b] ? '#' : '.';
            column += modules[b][a] ? '#' : '.';
            light += !modules[a][b];
            // The first row and column have no neighbours above or to the left to form a square
            // with.
            if (a == 0 || b == 0) continue;
            const int dark = modules[a][b] + modules[a - 1][b] + modules[a][b - 1] + modules[a - 1][b - 1];
            // The sum is 0 or 4 when the four modules are alike. Overlapping squares count
            // separately, so a block of 3 by 3 costs 4 * 3 = 12.
            if (dark % 4 == 0) penalty += 3;
        }
        for (const std::string& line : {row, column}) {
            for (std::size_t start = 0, end = 0; start < line.size(); start = end) {
                // At the last run the search finds nothing and returns npos, which the minimum
                // turns into the end of the line. A run of 5 then costs 3, and one of 7 costs 5.
                end = std::min(line.find_first_not_of(line[start], start), line.size());
                if (end - start >= 5) penalty += static_cast<int>(end - start) - 2;
            }
            // The area outside the symbol counts as light, so a finder shape that touches the edge
            // is found too.
            const std::string padded = "...." + line + "....";
            for (int i = 0; i < side; ++i) {
                // Both comparisons look at the same seven modules, those starting at index i of
                // the line, with four light ones before or after them. Joined by "or", they charge
                // 40 once even when both sides are light. Near the end substr returns less than 12
                // characters, which cannot match.
                if (padded.substr(i, 12) == "....#.###.#." || padded.substr(i + 3, 12) == ".#.###.#....") {
                    penalty += 40;
                }
            }
        }
    }
    // Ten points for each full 5 percent away from half. 43 percent light is 7 away and costs 10;
    // an all-light symbol is 50 away and costs 100.
    return penalty + 10 * (std::abs(50 - 100 * light / (side * side)) / 5);
}

TEST(QRCode, EveryVersionAtEveryLevelScansWhenFull) {
    std::mt19937 random(2);
    for (int version = 1; version <= kMaxVersion; ++version) {
        for (int level = 0; level < kLevelCount; ++level) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", level " << level);
            // Small letters exist only in byte mode, so the text is one byte segment and its size
            // can be computed beforehand.
            const std::string text = RandomText(random, {ByteRange('a', 'z')}, ByteCapacity(version, level));
            BarcodeResult symbol =
                Matrix("QR Code", text, {2, 2, level, 0, false, (version + level) % 9 - 1});
            EXPECT_EQ(symbol.width, 2 * SideOf(version));
            const SymbolDetails scanned = ReadBack(symbol, kAlone);
            EXPECT_TRUE(scanned.text == text);
            EXPECT_EQ(scanned.level, std::string(1, "LMQH"[level]));
            // One more letter must be refused, which shows that the symbol above was really full.
            EXPECT_FALSE(DrawBarcode2D(symbol, "QR Code", text + 'a', {.level = level, .version = version}));
        }
    }
}

// Error correction would hide a few misplaced modules, unless all of it is used up.
TEST(QRCode, ScansWithAsMuchDamageAsItCanCorrect) {
    std::mt19937 random(3);
    for (int version = 1; version <= kMaxVersion; ++version) {
        const std::string text = RandomText(random, {ByteRange('a', 'z')}, ByteCapacity(version, 1));
        // The width of the count fields changes at versions 10 and 27, and with it the best split
        // into segments. Splitting and writing must use the same group.
        const int group = (version >= 10) + (version >= 27);
        const Codewords data =
            DataCodewords(text, SplitIntoSegments(text, group), group, DataCapacity(version, 1));
        Codewords all = AddErrorCorrection(data, version, 1);
        // Inverts the last half of the check words: at version 1, 5 of 26 - 16 = 10. Reed-Solomon
        // codes mend half as many wrong words as there are check words, and since the blocks are
        // interleaved, each block loses an equal share. One further wrong word in a block would be
        // too much.
        std::for_each_n(all.rbegin(), (all.size() - data.size()) / 2,
                        [](std::uint8_t& word) { word ^= 0xFF; });
        const Modules modules = UnmaskedSymbol(version, 1, all).WithMask(version % kMaskCount);
        // Modules are indexed by row first, while Grid asks for x and then y.
        const BarcodeResult symbol =
            Grid(SideOf(version), SideOf(version), [&](int x, int y) { return modules[y][x]; });
        EXPECT_TRUE(ReadBack(symbol, kAlone).text == text) << version;
    }
}

TEST(QRCode, MatchesTheExampleOfTheStandard) {
    const std::string text = "01234567";
    const Codewords data = DataCodewords(text, SplitIntoSegments(text, 0), 0, DataCapacity(1, 1));
    // The bits are 0001 for digits, 8 in ten bits, then 012, 345 and 67 in ten, ten and seven
    // bits, which gives 10 20 0C 56 61 80. EC and 11 alternate up to 16 data words, and ten check
    // words follow.
    EXPECT_EQ(AddErrorCorrection(data, 1, 1),
              (Codewords{0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC,
                         0x11, 0xEC, 0x11, 0xA5, 0x24, 0xD4, 0xC1, 0xED, 0x36, 0xC7, 0x87, 0x2C, 0x55}));

    // Level M with mask 5. A scanner needs only one of the two copies, and would mend that.
    QRCodeEncoder code;
    ASSERT_TRUE(code.Encode(1, 0, false, 5, text));
    std::string first, second;
    // Column 6 and row 6 are left out, as they carry the timing patterns. Seven and eight modules
    // make the 15 format bits.
    for (const int x : {0, 1, 2, 3, 4, 5, 7}) first += code.IsDark(x, 8) ? '1' : '0';
    for (const int y : {8, 7, 5, 4, 3, 2, 1, 0}) first += code.IsDark(8, y) ? '1' : '0';
    // The coordinates hold for a side of 21, so the version left open above has to come out as 1.
    for (int y = 20; y > 13; --y) second += code.IsDark(8, y) ? '1' : '0';
    for (int x = 13; x <= 20; ++x) second += code.IsDark(x, 8) ? '1' : '0';
    EXPECT_EQ(first, "100000011001110");
    EXPECT_EQ(second, first);
    // This module is dark in each symbol and belongs to neither copy.
    EXPECT_TRUE(code.IsDark(8, 13));
}

TEST(QRCode, TakesTheMaskWithTheLowestPenalty) {
    std::mt19937 random(4);
    for (const int version : {1, 2, 7, 12, 28, 40}) {
        const std::string text = RandomText(random, {"0", "abc"}, 4 * version);
        std::vector<int> penalties;
        QRCodeEncoder code;
        for (int mask = 0; mask < kMaskCount; ++mask) {
            ASSERT_TRUE(code.Encode(0, version, false, mask, text));
            const auto isDark = [&](int x, int y) { return code.IsDark(x, y); };
            EXPECT_EQ(ReadBack(Grid(code.Side(), code.Side(), isDark), kAlone).text, text);
            Modules modules(code.Side());
            for (int y = 0; y < code.Side(); ++y) {
                for (int x = 0; x < code.Side(); ++x) modules[y][x] = isDark(x, y);
            }
            penalties.push_back(PlainPenalty(modules));
            EXPECT_EQ(Penalty(modules), penalties.back());
        }
        ASSERT_TRUE(code.Encode(0, version, false, QRCodeEncoder::kBestMask, text));
        // The first of equal penalties is the minimum found, so on a tie the encoder must take the
        // lower mask number.
        EXPECT_EQ(code.Mask(), std::ranges::min_element(penalties) - penalties.begin());
    }
    // All light, 21 by 21: 400 squares cost 1200, 42 lines cost 19 each, 798, and the balance
    // costs 100, together 2098.
    EXPECT_EQ(Penalty(Modules(21)), PlainPenalty(Modules(21)));
}

TEST(QRCode, MergesSegmentsWhereThatSavesBits) {
    // A change of mode costs a new header. As one alphanumeric segment, "AB1234567890123CD" takes
    // 107 bits; split into three it takes 24 + 58 + 24 = 106, so thirteen digits are just enough.
    // Lengths are in bytes, so three kanji of two bytes each are K6.
    const std::pair<std::string, std::string> cases[] = {
        {"AB12CD", "A6"},
        {"AB1234567890123CD", "A2 N13 A2"},
        {"ab12cd", "B6"},
        {"ab1234567cd", "B2 N7 B2"},
        {"abc1ABCDEFGHIJ", "B3 A11"},
        {"abcA123456", "B4 N6"},
        {"123456Aabc", "N6 B4"},
        {"的的的的的的", "B18"},
        {"\x93\xFA\x96\x7B\xE4\xAA", "K6"},
    };
    for (const auto& [text, expected] : cases) {
        std::string found;
        for (const auto& [mode, length] : SplitIntoSegments(text, 0)) {
            // The letters stand in the order of the mode's enumerators, so reordering those breaks
            // this line.
            found += std::string{' ', "NABK"[static_cast<int>(mode)]} + std::to_string(length);
        }
        EXPECT_EQ(found.substr(1), expected) << text;
    }
}

TEST(QRCode, TextsOfEveryKindScan) {
    const auto scan = [](const std::string& text, const ScanOptions& options) {
        return ReadBack(Matrix("QR Code", text, {3, 3, 0}), options);
    };
    for (const std::string text :
         {"的的的的的的", "上海市浦东新区世纪大道100号", "こんにちは、世界。テスト"}) {
        EXPECT_EQ(scan(text, {"QRCode"}).text, text);
    }
    // The bytes are Shift JIS and go out in kanji mode, yet the scanner returns the characters
    // themselves.
    EXPECT_EQ(scan("\x93\xFA\x96\x7B\xE4\xAA", {"QRCode"}).text, "日本茗");
    // 7089 digits and 4296 alphanumeric characters are the most that version 40 holds at level L;
    // 2952 bytes are one below its limit.
    for (const std::string& text : {Repeat("7", 7089), Repeat("A1", 2148), Repeat("a1", 1476)}) {
        EXPECT_TRUE(scan(text, kAlone).text == text);
    }

    std::mt19937 random(5);
    for (int round = 0; round < 200; ++round) {
        const std::string text = RandomText(random,
                                            {ByteRange('0', '9'), ByteRange(' ', 'Z'), ByteRange('A', 'Z'),
                                             ByteRange(1, 255), ByteRange(0x81, 0x9F)},
                                            1 + random() % 300);
        EXPECT_EQ(scan(text, kAlone).bytes, text);
    }
}

TEST(QRCode, AGivenVersionGrowsOnlyWhenAllowed) {
    QRCodeEncoder code;
    EXPECT_TRUE(code.Encode(1, 27, false, 0, "A") && code.Version() == 27);
    // At level M version 9 holds 180 bytes and version 10 holds 213, so 200 bytes grow to 10.
    // Growth ends at version 40, where 2954 bytes are one too many even at level L.
    EXPECT_TRUE(code.Encode(1, 1, true, 0, Repeat("a", 200)) && code.Version() == 10);
    EXPECT_FALSE(code.Encode(0, 1, true, 0, Repeat("a", 2954)));
    EXPECT_FALSE(code.Encode(0, 0, true, 0, ""));
}

}  // namespace
}  // namespace test
