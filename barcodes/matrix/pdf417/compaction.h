#pragma once

#include <span>
#include <vector>

#include "barcodes/matrix/pdf417/segments.h"

// From segments to PDF417 codewords: text, byte and numeric compaction (ISO/IEC 15438).
namespace BarcodeLib::pdf417 {

// It also pads the data.
constexpr int kLatchToText = 900;

void AppendCompacted(std::vector<int>& codewords, std::span<const Segment> segments);

}  // namespace BarcodeLib::pdf417
