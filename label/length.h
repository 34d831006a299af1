#pragma once

namespace vorlen {

// Label files give lengths in 0.01 mm. They are kept twice, each rounded on its own.
struct Length {
    int logical = 0;  // 0.1 mm.
    int device = 0;   // Pixels.

    Length& operator+=(Length other);
    friend Length operator+(Length a, Length b) { return a += b; }
};

// The two multiply and divide in a different order, so they can differ at exactly half a pixel. Stored labels
// were laid out that way.
Length PaperLength(int hundredths, int dpi);    // Stops at the largest int.
Length ElementLength(int hundredths, int dpi);  // Throws std::length_error beyond kMaxDeviceLength.

// For a length that the file gives in pixels. Throws std::length_error beyond kMaxDeviceLength.
int CheckedDots(double dots);

}  // namespace vorlen
