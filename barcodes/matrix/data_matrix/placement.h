#pragma once

#include "barcodes/matrix/reed_solomon.h"

// Where each bit of each codeword lies in a Data Matrix (ISO/IEC 16022, annex F).
namespace BarcodeLib::data_matrix {

// The data area, that is the symbol without its finder and timing patterns: a byte a module, 1 for
// dark, the top row first. The codewords must be as many as the area holds.
std::vector<std::uint8_t> PlaceCodewords(const Codewords& codewords, int width, int height);

}  // namespace BarcodeLib::data_matrix
