/*
 * Turns text into a painted PDF417 bitmap. The text is compacted, a shape is chosen for the data
 * and a recommended amount of error correction, and room left over goes first to a higher level,
 * then to padding. Only then can the length be entered, the check words be computed over it all
 * and the rows be painted. The params carry the input, the results and the state between these
 * steps.
 */
#include "barcodes/matrix/pdf417/encoder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "barcodes/matrix/pdf417/compaction.h"
#include "barcodes/matrix/pdf417/error_correction.h"
#include "barcodes/matrix/pdf417/symbol_characters.h"

namespace {

using namespace BarcodeLib::pdf417;

// No longer text can fit, so it is not even looked at.
constexpr std::size_t kMaxTextLength = 5420;
constexpr int kMaxCodewords = 928;
constexpr int kMaxColumns = 30;
constexpr int kMinRows = 3;
constexpr int kMaxRows = 90;

// Settles for level 0 even if that does not fit, so room for it must be made sure of first.
int HighestLevelWithin(int freeCodewords) {
    int level = kMaxErrorLevel;
    while (level > 0 && CheckWordCount(level) > freeCodewords) --level;
    return level;
}

int RecommendedLevel(int dataCount) {
    return dataCount <= 40 ? 2 : dataCount <= 160 ? 3 : dataCount <= 320 ? 4 : 5;
}

// The columns and rows that hold `count` codewords and come closest to the aspect ratio.
void ChooseShape(PDF417Params& params, int count) {
    const float aspect = std::clamp(params.aspectRatio, 0.001F, 1000.0F);
    // Solves 17 * aspect * c^2 + u * c = count * yHeight for the columns c, then rounds. For
    // aspect 0.5, row height 3 and 40 codewords, u is 32.5 and c about 2.3, which gives 2 columns
    // and 20 rows.
    const float u = 73 * aspect - 4;
    const double root =
        std::sqrt(static_cast<double>(68 * aspect * static_cast<float>(count) * params.yHeight + u * u));
    int columns = std::clamp(static_cast<int>((root - u) / (34 * aspect) + 0.5), 1, kMaxColumns);
    int rows = std::max((count - 1) / columns + 1, kMinRows);
    if (rows > kMaxRows) {
        rows = kMaxRows;
        columns = (count - 1) / kMaxRows + 1;
    }
    if (columns * rows > kMaxCodewords) {
        // Only two shapes hold the maximum exactly.
        columns = columns < 22 ? 16 : 29;
        // 16 by 58 or 29 by 32, both 928.
        rows = kMaxCodewords / columns;
    }
    params.codeColumns = columns;
    params.codeRows = rows;
}

void Paint(PDF417Params& params) {
    // The start and stop patterns and two row indicators flank the data.
    params.bitColumns = kCharacterWidth * (params.codeColumns + 4) + 1;
    // BytesPerRow reads bitColumns, which therefore has to be set by now.
    params.bitmap.resize(params.codeRows * params.BytesPerRow());

    const unsigned inversion = (params.options & PDF417Params::kInvertBitmap) != 0 ? 0xFF : 0;
    auto out = params.bitmap.begin();
    std::uint32_t pending = 0;
    int pendingBits = 0;
    const auto write = [&](std::uint32_t bits, int count) {
        // At most 7 bits wait when new ones arrive, so 32 are enough. Bits already written stay
        // above them until the cast cuts them off.
        pending = pending << count | bits;
        for (pendingBits += count; pendingBits >= 8; pendingBits -= 8) {
            *out++ = static_cast<std::uint8_t>(pending >> (pendingBits - 8) ^ inversion);
        }
    };

    // The row indicators take turns to tell these.
    const int facts[kClusterCount] = {
        (params.codeRows - 1) / 3, 3 * params.errorLevel + (params.codeRows - 1) % 3, params.codeColumns - 1};
    auto codeword = params.codewords.begin();
    for (int row = 0; row < params.codeRows; ++row) {
        const auto& characters = kSymbolCharacters[row % kClusterCount];
        // Three rows share a group of 30 values. Each fact is below 30, so the index stays below
        // 900.
        const int rowGroup = 30 * (row / kClusterCount);
        write(kStartPattern, kCharacterWidth);
        write(characters[rowGroup + facts[row % kClusterCount]], kCharacterWidth);
        for (int column = 0; column < params.codeColumns; ++column) {
            write(characters[*codeword++], kCharacterWidth);
        }
        write(characters[rowGroup + facts[(row + 2) % kClusterCount]], kCharacterWidth);
        write(kStopPattern, kCharacterWidth + 1);
        // Zero bits, inverted like the rest, fill the row's last byte.
        if (pendingBits > 0) write(0, 8 - pendingBits);
    }
}

}  // namespace

void PDF417Encoder::Encode(PDF417Params& params) {
    // Stands until the symbol is complete, so each early return reports it.
    params.error = PDF417Params::Error::TextTooLong;
    if (params.text.size() > kMaxTextLength) return;

    const std::vector<Segment> segments = SplitIntoSegments(params.text);
    std::vector<int>& codewords = params.codewords;
    codewords.assign(1, 0);  // The length descriptor's place.
    AppendCompacted(codewords, segments);
    const int dataCount = static_cast<int>(codewords.size());
    if (dataCount + CheckWordCount(0) > kMaxCodewords) return;

    const int leastLevel =
        std::min(RecommendedLevel(dataCount), HighestLevelWithin(kMaxCodewords - dataCount));
    ChooseShape(params, dataCount + CheckWordCount(leastLevel));

    const int capacity = params.codeColumns * params.codeRows;
    params.errorLevel = HighestLevelWithin(capacity - dataCount);
    codewords.resize(capacity - CheckWordCount(params.errorLevel), kLatchToText);
    // Counts itself and the padding but not the check words, which must cover it and so come
    // after.
    codewords[0] = static_cast<int>(codewords.size());
    AppendCheckWords(codewords, params.errorLevel);
    Paint(params);
    params.error = PDF417Params::Error::None;
}
