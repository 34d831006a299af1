#pragma once

#include <optional>
#include <string_view>

#include "barcodes/options.h"
#include "paths/model/barcode_result.h"

// From a text to one rectangle for each dark module; nothing when the text cannot be encoded.
namespace BarcodeLib {

using MatrixRenderer = std::optional<BarcodeResult>(std::string_view text, const MatrixOptions& options);

MatrixRenderer DrawQRCodeSymbol;
MatrixRenderer DrawPDF417Symbol;
MatrixRenderer DrawDataMatrixSymbol;

}  // namespace BarcodeLib
