#pragma once

#include <vector>

// Reed-Solomon error correction over GF(929), as PDF417 uses it.
namespace BarcodeLib::pdf417 {

constexpr int kMaxErrorLevel = 8;

constexpr int CheckWordCount(int level) {
    return 2 << level;
}

void AppendCheckWords(std::vector<int>& codewords, int level);

}  // namespace BarcodeLib::pdf417
