#pragma once

#include <bitset>
#include <vector>

#include "barcodes/matrix/qr/versions.h"

// The square of a QR Code: its function patterns, the place of each bit, and the masks.
namespace BarcodeLib::qr {

constexpr int kMaskCount = 8;

// Bit x is the module in column x, so a whole row is masked or scored in a few word operations.
using Row = std::bitset<SideOf(kMaxVersion)>;

// Top row first; a set bit is dark.
using Modules = std::vector<Row>;

// The row of a symbol in which every module is set.
inline Row FullRow(std::size_t side) {
    return ~Row() >> (Row().size() - side);
}

// Everything about a symbol that does not depend on the mask.
class UnmaskedSymbol {
public:
    UnmaskedSymbol(int version, int level, const Codewords& codewords);

    // The finished symbol, with its format information.
    Modules WithMask(int mask) const;

private:
    void SetFunctionModule(int x, int y, bool dark);
    void DrawRings(int centreX, int centreY, std::initializer_list<bool> darkFromCentre);
    void DrawFunctionPatterns(int version);
    void PlaceCodewords(const Codewords& codewords);

    int m_side;
    int m_level;
    Modules m_dark;
    Modules m_isData;
};

}  // namespace BarcodeLib::qr
