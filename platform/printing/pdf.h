#pragma once

#include <optional>

#include "platform/base/bytes.h"
#include "platform/printing/page.h"

namespace platform {

constexpr double kPointsPerInch = 72;

// A paper, and the printer's dots on it.
struct PdfLayout {
    double width = 0, height = 0;  // in points
    Size resolution;
    Size margin;  // the dots to the left of and above the printable area
    Size printable;
};

// A document of `count` equal pages. Nothing when memory is short.
std::optional<Bytes> EncodePdf(const Page& page, const PdfLayout& layout, int count);

}  // namespace platform
