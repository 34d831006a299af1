#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Data Matrix ECC 200 (ISO/IEC 16022), in ASCII encodation.
struct DataMatrixOptions {
    // In modules: one of the standard's 24 squares and 6 rectangles, or 0 by 0 for the smallest square that
    // fits.
    int width = 0;
    int height = 0;
    // The encodation of each byte, as a letter. 'A', for ASCII, is the default and the only one there is.
    std::string_view plan = {};
};

struct DataMatrixSymbol {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> grid;  // A byte a module, 1 for dark; the bottom row comes first.

    // In codewords.
    int dataCount = 0;
    int dataCapacity = 0;
    int checkCount = 0;

    // `y` counts from the top.
    bool IsDark(int x, int y) const { return grid[(height - 1 - y) * width + x] != 0; }
};

// A group separator in the text becomes FNC1. Nothing for another encodation, or when no size will do, which
// is reported on standard error.
std::optional<DataMatrixSymbol> DataMatrixEncoder(std::string_view text,
                                                  const DataMatrixOptions& options = {});
