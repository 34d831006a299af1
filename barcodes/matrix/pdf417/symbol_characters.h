#pragma once

#include <cstdint>

// The bars and spaces of the PDF417 codewords (ISO/IEC 15438).
namespace BarcodeLib::pdf417 {

constexpr int kClusterCount = 3;
constexpr int kCharacterWidth = 17;

// A bit a module, the leftmost in the highest place, 1 for dark.
constexpr std::uint32_t kStartPattern = 0b11111111010101000;
constexpr std::uint32_t kStopPattern = 0b111111101000101001;  // One module wider.

// By cluster (the standard's 0, 3 and 6) and codeword.
extern const std::uint32_t kSymbolCharacters[kClusterCount][929];

}  // namespace BarcodeLib::pdf417
