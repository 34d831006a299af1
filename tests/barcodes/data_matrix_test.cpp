/*
 * Checks the Data Matrix encoder by reading its symbols back and by comparing modules with a known
 * placement. Damaged flips the modules of chosen codewords in a copy of a symbol, and
 * ExpectToSurviveDamage takes this to the limit of error correction for the square and rectangular
 * sizes. Further tests cover padding, character sets, GS1 data and texts that are too long.
 */
#include <gtest/gtest.h>

#include "barcodes/matrix/data_matrix/encoder.h"
#include "barcodes/matrix/data_matrix/placement.h"
#include "tests/barcodes/read_back.h"

namespace test {
namespace {

using namespace BarcodeLib;

const ScanOptions kAlone{.format = "DataMatrix", .alone = true};

SymbolDetails Scanned(const std::string& text) {
    return ReadBack(Matrix("Data Matrix", text, {3, 3}), kAlone);
}

// The symbol with `count` codewords spoilt, from `first` on.
BarcodeResult Damaged(const DataMatrixSymbol& code, int first, int count) {
    const auto regionsAlong = [](int side) { return side <= 26 ? 1 : side <= 52 ? 2 : side <= 104 ? 4 : 6; };
    // A region has a one-module border at both ends, so a side of 32 with two regions leaves 32 -
    // 4 = 28 modules for data.
    const auto inArea = [&](int side) { return side - 2 * regionsAlong(side); };
    const auto inSymbol = [&](int i, int side) {
        // Skips the borders passed on the way. With a side of 32, index 13 is the last of the
        // first region and lands on 14, while index 14 lands on 15 + 2 * (28 / 28) = 17.
        return i + 1 + 2 * (i * regionsAlong(side) / inArea(side));
    };

    Codewords spoilt(code.dataCapacity + code.checkCount);
    // Ones flip all bits of the chosen codewords when combined by XOR below, so these are sure to
    // be wrong; zeros leave the others' bits as they were.
    std::fill_n(spoilt.begin() + first, count, 0xFF);
    const int areaWidth = inArea(code.width);
    const auto flips = data_matrix::PlaceCodewords(spoilt, areaWidth, inArea(code.height));

    DataMatrixSymbol damaged = code;
    for (int i = 0; i < std::ssize(flips); ++i) {
        // The grid is stored from the bottom row up, the data area from the top down: in a symbol
        // 10 high, row 0 of the area lies in grid row 10 - 1 - 1 = 8.
        const int row = code.height - 1 - inSymbol(i / areaWidth, code.height);
        damaged.grid[row * code.width + inSymbol(i % areaWidth, code.width)] ^= flips[i];
    }
    return Grid(code.width, code.height, [&](int x, int y) { return damaged.IsDark(x, y); });
}

// Error correction would hide a few misplaced modules, unless all of it is used up.
void ExpectToSurviveDamage(const DataMatrixSymbol& code, const std::string& text) {
    // The damage falls first on the data codewords, then on the check codewords.
    for (const int first : {0, code.dataCapacity}) {
        // Reed-Solomon corrects half as many wrong codewords as there are check codewords: 5 of
        // them repair 2.
        EXPECT_TRUE(ReadBack(Damaged(code, first, code.checkCount / 2), kAlone).text == text);
    }
}

TEST(DataMatrix, EverySizeScansWhenFullAndWhenDamagedToItsLimit) {
    // The side in modules and the number of data codewords it holds.
    const std::pair<int, int> sizes[] = {
        {10, 3},   {12, 5},   {14, 8},   {16, 12},  {18, 18},   {20, 22},    {22, 30},    {24, 36},
        {26, 44},  {32, 62},  {36, 86},  {40, 114}, {44, 144},  {48, 174},   {52, 204},   {64, 280},
        {72, 368}, {80, 456}, {88, 576}, {96, 696}, {104, 816}, {120, 1050}, {132, 1304}, {144, 1558}};
    std::mt19937 random(8);
    for (const auto& [side, capacity] : sizes) {
        SCOPED_TRACE(side);
        // Two digits share one codeword, so twice the capacity fills the symbol exactly: 6 digits
        // for the 3 codewords of side 10.
        const std::string text = RandomText(random, {ByteRange('0', '9')}, 2 * capacity);
        EXPECT_TRUE(Scanned(text).text == text);

        const DataMatrixSymbol code = DataMatrixEncoder(text).value();
        // No size was asked for, so this also proves that the encoder takes the smallest that
        // fits.
        ASSERT_EQ(std::pair(code.width, code.height), std::pair(side, side));
        ExpectToSurviveDamage(code, text);
    }
}

TEST(DataMatrix, TakesAGivenSizeOrNone) {
    const struct {
        int width, height, capacity;
    } sizes[] = {{18, 8, 5},   {32, 8, 10},  {26, 12, 16}, {36, 12, 22},
                 {36, 16, 32}, {48, 16, 49}, {32, 32, 62}};
    std::mt19937 random(10);
    for (const auto& [width, height, capacity] : sizes) {
        SCOPED_TRACE(capacity);
        // Digits are left out because pairs of them would share a codeword. So 18 by 8 is full
        // with 5 characters, and a sixth must be refused below.
        const std::string full = RandomText(random, {ByteRange('!', '/'), ByteRange(':', '~')}, capacity);
        // The single character shows that a given size is kept, and padded, when a smaller one
        // would do.
        for (const std::string& text : {full, full.substr(0, 1)}) {
            const DataMatrixSymbol code = DataMatrixEncoder(text, {width, height}).value();
            ASSERT_EQ(std::pair(code.width, code.height), std::pair(width, height));
            ExpectToSurviveDamage(code, text);
        }
        EXPECT_FALSE(DataMatrixEncoder(full + 'x', {width, height}));
    }
    // Width comes first: 18 by 8 is a size, 8 by 18 is not.
    EXPECT_FALSE(DataMatrixEncoder("AB", {8, 18}));
    EXPECT_FALSE(DataMatrixEncoder("AB", {.plan = "AC"}));
    EXPECT_TRUE(DataMatrixEncoder("AB", {.plan = "AA"}));
}

// A scanner stops at the first pad, so it cannot vouch for the others.
TEST(DataMatrix, PadsAsTheStandardDoes) {
    // A 10 by 10 symbol holds 3 data codewords, so the single letter leaves two pads to compare; 5
    // check codewords follow.
    const Codewords codewords{66, 129, 70, 138, 234, 82, 82, 95};
    const auto area = data_matrix::PlaceCodewords(codewords, 8, 8);
    const DataMatrixSymbol code = DataMatrixEncoder("A").value();
    // The 1 steps over the symbol's border.
    for (int i = 0; i < 64; ++i) EXPECT_EQ(code.IsDark(1 + i % 8, 1 + i / 8), area[i] != 0) << i;
}

TEST(DataMatrix, TextsOfEveryKindScan) {
    for (const std::string text : {"中", "上海市浦东新区世纪大道100号", "こんにちは、世界。テスト"}) {
        EXPECT_EQ(ReadBack(Matrix("Data Matrix", text, {4, 4}), {"DataMatrix"}).text, text);
    }
    // An octal escape ends after three digits, so the digits behind it remain data. The leading
    // separator marks GS1: it shows in the identifier and not in the bytes.
    const SymbolDetails gs1 = Scanned("\035010690123456789210AB1\0352177");
    EXPECT_EQ(gs1.identifier, "]d2");
    EXPECT_EQ(gs1.bytes, "010690123456789210AB1\0352177");

    std::mt19937 random(9);
    for (int round = 0; round < 150; ++round) {
        // Byte 29 is left out, since at the start of a text it is the GS1 mark tested above.
        const std::string text = RandomText(
            random, {ByteRange('0', '9'), ByteRange(1, 28), ByteRange(30, 255)}, 1 + random() % 200);
        EXPECT_EQ(Scanned(text).bytes, text);
    }
}

TEST(DataMatrix, ReportsATextTooLong) {
    BarcodeResult symbol;
    testing::internal::CaptureStderr();
    // 3118 digits need 1559 codewords, one more than the largest size holds.
    EXPECT_FALSE(DrawBarcode2D(symbol, "Data Matrix", Repeat("12", 1559), {}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot find suitable size, barcode too long\n");
}

}  // namespace
}  // namespace test
