#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Data Matrix ECC 200 (ISO/IEC 16022), in ASCII encodation and the smallest square that fits.
struct DataMatrixSymbol {
    int side = 0;
    std::vector<std::uint8_t> grid;  // A byte a module, 1 for dark; the bottom row comes first.

    // In codewords.
    int dataCount = 0;
    int dataCapacity = 0;
    int checkCount = 0;

    // `y` counts from the top.
    bool IsDark(int x, int y) const { return grid[(side - 1 - y) * side + x] != 0; }
};

// A group separator in the text becomes FNC1. A text too long is reported on standard error.
std::optional<DataMatrixSymbol> DataMatrixEncoder(std::string_view text);
