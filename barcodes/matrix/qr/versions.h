#pragma once

#include <array>
#include <vector>

#include "barcodes/matrix/reed_solomon.h"

// The 40 sizes of QR Code: what each holds and how it is protected (ISO/IEC 18004).
namespace BarcodeLib::qr {

constexpr int kMaxVersion = 40;
constexpr int kLevelCount = 4;  // L, M, Q, H

// The versions of one group give a segment's length in the same number of bits.
struct VersionGroup {
    int first;
    int last;
};
constexpr std::array<VersionGroup, 3> kVersionGroups{{{1, 9}, {10, 26}, {27, kMaxVersion}}};

constexpr int SideOf(int version) {
    return 4 * version + 17;
}

// The rows, and equally the columns, on which alignment patterns are centred.
std::vector<int> AlignmentCentres(int version);

// In codewords.
int DataCapacity(int version, int level);

// Cuts data that fill the capacity into blocks, protects each, and interleaves them all.
Codewords AddErrorCorrection(const Codewords& data, int version, int level);

}  // namespace BarcodeLib::qr
