#pragma once

#include <optional>

// How a symbol is to look. Lengths are device pixels.

struct LinearOptions {
    int moduleWidth = 1;
    int barHeight = 0;      // Raised to the height of the text, shown or not.
    int textAlignment = 1;  // 0 left, 1 centre, 2 right, 3 spread.
    bool addCheckDigit = false;
    bool showText = false;
    bool textAbove = false;
    float wideRatio = 2;                         // Wide element to narrow, where there are both.
    std::optional<int> textSize = std::nullopt;  // In modules, 7 to 20; otherwise 9.
};

struct MatrixOptions {
    int moduleWidth = 1;
    int moduleHeight = 1;

    // The rest is read by QR Code alone.
    int level = 1;            // Of error correction: 0 L, 1 M, 2 Q, 3 H.
    int version = 0;          // 1 to 40, or 0 for the smallest that fits.
    bool autoExtend = false;  // Take a larger version when the text needs it.
    int mask = -1;            // 0 to 7, or -1 for the best.
};
