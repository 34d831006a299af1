#pragma once

#include <string_view>

#include "barcodes/options.h"
#include "paths/model/barcode_result.h"

// From the pattern of a linear encoder to rectangles, with `text` as the human-readable line. Lengths are
// multiplied as doubles, so no option can overflow.
namespace BarcodeLib {

// In modules, unless the options choose another.
constexpr int kUsualTextSize = 9;

using LinearRenderer = BarcodeResult(std::string_view pattern, std::string_view text,
                                     const LinearOptions& options);

LinearRenderer DrawModulePattern;
LinearRenderer DrawWideNarrowPattern;

// It has no text, and of the options it reads the module width alone.
LinearRenderer DrawPostnetSymbol;

}  // namespace BarcodeLib
