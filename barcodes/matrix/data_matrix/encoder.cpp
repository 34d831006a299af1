/*
 * Turns text into a Data Matrix symbol: the bytes become ASCII codewords, the table gives the
 * first size that holds them, pads fill that size up, and Reed-Solomon check words follow the
 * data. The whole sequence is laid out in a bare data area, which is then cut into framed regions.
 * The order is fixed, as the check words cover the pads and the layout needs exactly as many
 * codewords as the size holds.
 */
#include "barcodes/matrix/data_matrix/encoder.h"

#include <algorithm>
#include <cstdio>

#include "barcodes/matrix/data_matrix/placement.h"
#include "barcodes/matrix/reed_solomon.h"
#include "platform/base/ascii.h"

namespace {

using namespace BarcodeLib;

struct SymbolSize {
    int width;
    int height;
    int regionWidth;  // With the region's finder and timing patterns.
    int dataCapacity;
    int blocks;
    int checkWordsPerBlock;

    // Regions are square, but in the rectangles, which are one region high.
    int RegionHeight() const { return std::min(regionWidth, height); }
};

// The rectangles come last, so they are taken only when asked for.
constexpr SymbolSize kSizes[] = {
    {10, 10, 10, 3, 1, 5},       {12, 12, 12, 5, 1, 7},       {14, 14, 14, 8, 1, 10},
    {16, 16, 16, 12, 1, 12},     {18, 18, 18, 18, 1, 14},     {20, 20, 20, 22, 1, 18},
    {22, 22, 22, 30, 1, 20},     {24, 24, 24, 36, 1, 24},     {26, 26, 26, 44, 1, 28},
    {32, 32, 16, 62, 1, 36},     {36, 36, 18, 86, 1, 42},     {40, 40, 20, 114, 1, 48},
    {44, 44, 22, 144, 1, 56},    {48, 48, 24, 174, 1, 68},    {52, 52, 26, 204, 2, 42},
    {64, 64, 16, 280, 2, 56},    {72, 72, 18, 368, 4, 36},    {80, 80, 20, 456, 4, 48},
    {88, 88, 22, 576, 4, 56},    {96, 96, 24, 696, 4, 68},    {104, 104, 26, 816, 6, 56},
    {120, 120, 20, 1050, 6, 68}, {132, 132, 22, 1304, 8, 62}, {144, 144, 24, 1558, 10, 62},
    {18, 8, 18, 5, 1, 7},        {32, 8, 16, 10, 1, 11},      {26, 12, 26, 16, 1, 14},
    {36, 12, 18, 22, 1, 18},     {36, 16, 18, 32, 1, 24},     {48, 16, 24, 49, 1, 28},
};

constexpr GaloisField kField(0x12D);

constexpr char kGroupSeparator = 29;
constexpr std::uint8_t kPad = 129;
// The codeword for 00; the pairs run on to 229 for 99.
constexpr std::uint8_t kDigitPairs = 130;
constexpr std::uint8_t kFnc1 = 232;
// Stands before the codeword of a byte from 128 up, which is then written as the byte less 128.
constexpr std::uint8_t kUpperShift = 235;

// Pairs digits greedily from the left, so 123 becomes 142 for 12 and 52 for 3. A byte of 233
// becomes 235 and 106.
Codewords EncodeAscii(std::string_view text) {
    const auto isDigit = [text](std::size_t i) { return i < text.size() && platform::IsAsciiDigit(text[i]); };
    Codewords codewords;
    codewords.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = text[i];
        if (byte == kGroupSeparator) {
            codewords.push_back(kFnc1);
        } else if (isDigit(i) && isDigit(i + 1)) {
            codewords.push_back(kDigitPairs + 10 * (byte - '0') + (text[++i] - '0'));
        } else {
            if (byte >= 128) codewords.push_back(kUpperShift);
            codewords.push_back(byte % 128 + 1);
        }
    }
    return codewords;
}

// Pads after the first are scrambled by their position, so that they form no regular pattern.
void Pad(Codewords& codewords, int capacity) {
    if (std::ssize(codewords) < capacity) codewords.push_back(kPad);
    while (std::ssize(codewords) < capacity) {
        // Counted from 1. At position 3, 149 * 3 % 253 is 194, and (129 + 194) % 254 + 1 is 70.
        // The outcome stays between 1 and 254.
        const std::size_t position = codewords.size() + 1;
        codewords.push_back((kPad + 149 * position % 253) % 254 + 1);
    }
}

// Codewords are dealt to the blocks in turn, and the turn runs on from the data into the check
// words. That matters in the largest size alone, whose data end in mid-round.
void AddErrorCorrection(Codewords& codewords, const SymbolSize& size) {
    const ReedSolomonCoder coder(kField, 1, size.checkWordsPerBlock);
    codewords.resize(size.dataCapacity + size.blocks * size.checkWordsPerBlock);
    for (int b = 0; b < size.blocks; ++b) {
        Codewords block;
        int position = b;
        for (; position < size.dataCapacity; position += size.blocks) {
            block.push_back(codewords[position]);
        }
        // In the largest size the 1558 data words end with block 7 of 0 to 9, so block 8 gets the
        // first check word, at index 1558, and block 0 its first at 1560.
        for (const std::uint8_t check : coder.CheckWords(block)) {
            codewords[position] = check;
            position += size.blocks;
        }
    }
}

// Cuts the data area into regions and frames each: solid left and below, dotted right and above.
std::vector<std::uint8_t> BuildGrid(const Codewords& codewords, const SymbolSize& size) {
    const int innerWidth = size.regionWidth - 2;
    const int innerHeight = size.RegionHeight() - 2;
    const int regionsAcross = size.width / size.regionWidth;
    const int areaWidth = regionsAcross * innerWidth;
    const int areaHeight = size.height / size.RegionHeight() * innerHeight;
    const std::vector<std::uint8_t> area = data_matrix::PlaceCodewords(codewords, areaWidth, areaHeight);

    std::vector<std::uint8_t> grid(size.width * size.height);
    // The grid runs from the bottom row up and the area from the top row down, so this counts
    // backwards, and only on rows that carry data.
    int areaRow = areaHeight;
    for (int y = 0; y < size.height; ++y) {
        const auto row = grid.begin() + y * size.width;
        const int yInRegion = y % size.RegionHeight();
        if (yInRegion == 0 || yInRegion > innerHeight) {
            // Region widths are even, so one pass over the whole row dots every region alike,
            // starting dark at its left edge.
            for (int x = 0; x < size.width; ++x) row[x] = yInRegion == 0 || x % 2 == 0;
            continue;
        }
        --areaRow;
        for (int region = 0; region < regionsAcross; ++region) {
            const auto left = row + region * size.regionWidth;
            left[0] = 1;
            std::copy_n(area.begin() + areaRow * areaWidth + region * innerWidth, innerWidth, left + 1);
            left[innerWidth + 1] = y % 2 == 0;
        }
    }
    return grid;
}

}  // namespace

std::optional<DataMatrixSymbol> DataMatrixEncoder(std::string_view text, const DataMatrixOptions& options) {
    // An empty plan passes; a single letter other than A refuses the whole text.
    if (options.plan.find_first_not_of('A') != std::string_view::npos) return std::nullopt;

    Codewords codewords = EncodeAscii(text);
    const bool anySize = options.width == 0 && options.height == 0;
    // The squares stand in order of growing capacity, so the first that fits is the smallest. A
    // size asked for must match on both sides and hold the codewords, or nothing is found.
    const auto* size = std::ranges::find_if(kSizes, [&](const SymbolSize& s) {
        const bool wanted = anySize || (s.width == options.width && s.height == options.height);
        return wanted && s.dataCapacity >= std::ssize(codewords);
    });
    if (size == std::end(kSizes)) {
        std::fputs("Cannot find suitable size, barcode too long\n", stderr);
        return std::nullopt;
    }

    // Taken before Pad adds to the codewords, so that it counts only those that carry the text.
    const int dataCount = static_cast<int>(codewords.size());
    Pad(codewords, size->dataCapacity);
    AddErrorCorrection(codewords, *size);
    return DataMatrixSymbol{.width = size->width,
                            .height = size->height,
                            .grid = BuildGrid(codewords, *size),
                            .dataCount = dataCount,
                            .dataCapacity = size->dataCapacity,
                            .checkCount = size->blocks * size->checkWordsPerBlock};
}
