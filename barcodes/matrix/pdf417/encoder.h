#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// PDF417 (ISO/IEC 15438). The encoder chooses the shape and fills it up with error correction.
struct PDF417Params {
    static constexpr unsigned kInvertBitmap = 128;
    enum class Error { None, TextTooLong };

    // Given.
    std::string_view text;
    unsigned options = 0;
    float aspectRatio = 0.5F;  // The height wanted, over the width.
    float yHeight = 3;         // Of a row, in module widths.

    // Filled in.
    Error error = Error::None;
    int errorLevel = 0;
    int codeRows = 0;
    int codeColumns = 0;
    int bitColumns = 0;
    std::vector<int> codewords = {};  // The length descriptor first.
    // Each row starts a byte, whose highest bit is leftmost. A set bit is dark, unless inverted.
    std::vector<std::uint8_t> bitmap = {};

    int BytesPerRow() const { return (bitColumns + 7) / 8; }
    bool Bit(int x, int y) const { return bitmap[y * BytesPerRow() + x / 8] >> (7 - x % 8) & 1; }
};

class PDF417Encoder {
public:
    // Lists the text's segments on standard output. After an error nothing is painted.
    static void Encode(PDF417Params& params);
};
