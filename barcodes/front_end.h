#pragma once

#include <string_view>

#include "barcodes/options.h"
#include "paths/model/barcode_result.h"

// The way into the barcodes: a symbology is named by a text, and its symbol comes back as a path.
//
// Lengths are device pixels. A symbol has its top-left corner at (0, 0) and no quiet zone. Texts
// are UTF-8 and end at their first NUL. Any thread may call. Only std::bad_alloc is thrown: a label must not
// pass for printed when its barcode is missing for lack of memory.

// Whether a linear symbology takes these characters at this length. Drawing may still fail.
bool ValidateBarcodeText(bool addCheckDigit, std::string_view name, std::string_view text);

// Replaces `symbol`, or returns false and leaves it alone. The names are those of symbologies.cpp.
bool DrawBarcode1D(BarcodeResult& symbol, std::string_view name, std::string_view text,
                   const LinearOptions& options);

// The same for "QR Code", "PDF 417" and "Data Matrix".
bool DrawBarcode2D(BarcodeResult& symbol, std::string_view name, std::string_view text,
                   const MatrixOptions& options);

// Why this thread's last failed linear drawing failed. A success does not clear it.
std::string_view LastBarcodeError();
