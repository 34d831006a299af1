// How a sheet lies on the printer's paper.
#pragma once

#include <optional>

#include "label/paper.h"
#include "platform/printing/page.h"

namespace vorlen {

// The paper that the turned sheet fills. Nothing when it is too large to ask a driver for.
std::optional<platform::CustomPaper> MakePrinterPaper(const KPaper& paper);

// From the sheet's pixels to the printer's dots: turned clockwise, at the top left, a dot for a pixel.
cairo_matrix_t PlaceSheet(platform::Size sheet, int rotation);

// The same, but as large as fits `area`, and in its middle.
cairo_matrix_t AdaptSheet(platform::Size sheet, int rotation, platform::Size area);

}  // namespace vorlen
