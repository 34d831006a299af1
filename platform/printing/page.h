// What is printed, and on what.
#pragma once

#include "platform/graphics/bitmap.h"

namespace platform {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

// A paper cut to measure.
struct CustomPaper {
    Size tenths;  // of a millimetre
    Size dots;    // at `dpi`; the caller rounds, so that a printer of that resolution loses none of them
    int dpi = 0;

    // The same paper on a printer of any resolution.
    Size DotsAt(Size resolution) const;
};

// An opaque picture on a white page.
struct Page {
    const Bitmap& picture;
    cairo_matrix_t placement;  // from its pixels to the dots of the printable area

    // Into a context whose units are those dots.
    void Paint(cairo_t* context) const;
};

}  // namespace platform
