/*
 * Turns a label file's hundredths of a millimetre into tenths and pixels, rounding each unit from
 * the source value rather than from the other unit.
 */
#include "label/length.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "label/limits.h"
#include "paths/numeric.h"

namespace vorlen {
namespace {

constexpr double kHundredthsPerInch = 2540;

int Rounded(double value) {
    // Clamping comes before the cast, because converting a double outside int's range is
    // undefined.
    return static_cast<int>(std::clamp<double>(RoundHalfAway(value), INT_MIN, INT_MAX));
}

}  // namespace

Length& Length::operator+=(Length other) {
    logical = Rounded(static_cast<double>(logical) + other.logical);
    device = Rounded(static_cast<double>(device) + other.device);
    return *this;
}

Length PaperLength(int hundredths, int dpi) {
    return {Rounded(hundredths / 10.0), Rounded(static_cast<double>(dpi) * hundredths / kHundredthsPerInch)};
}

Length ElementLength(int hundredths, int dpi) {
    return {Rounded(hundredths / 10.0), CheckedDots(hundredths * (dpi / kHundredthsPerInch))};
}

int CheckedDots(double dots) {
    // Negated so that NaN, which fails every such comparison, is refused too.
    if (!(std::abs(dots) <= kMaxDeviceLength)) throw std::length_error("too long to draw");
    return Rounded(dots);
}

}  // namespace vorlen
