#pragma once

#include <cmath>

// The rounding of every length.
inline double RoundHalfAway(double x) {
    return x > 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
}

// From 0 for black to 255 for white.
constexpr int GreyLevel(int red, int green, int blue) {
    return (299 * red + 587 * green + 114 * blue + 500) / 1000;
}
