#include "barcodes/matrix/qr/modules.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace BarcodeLib::qr {
namespace {

constexpr int kTimingLine = 6;
constexpr int kFormatLine = 8;
constexpr int kFormatBits = 15;
constexpr int kVersionBits = 18;

// The value, followed by the remainder of its division by the generator.
unsigned WithBchCode(unsigned value, unsigned generator) {
    const auto width = std::bit_width(generator);
    const unsigned shifted = value << (width - 1);
    unsigned remainder = shifted;
    while (std::bit_width(remainder) >= width) {
        remainder ^= generator << (std::bit_width(remainder) - width);
    }
    return shifted | remainder;
}

// Calls visit(x, y, bit) for both copies of the format information.
template <typename Visit>
void ForEachFormatModule(int side, Visit visit) {
    const auto pastTiming = [](int position) { return position + (position >= kTimingLine); };
    for (int bit = 0; bit < kFormatBits; ++bit) {
        if (bit < 8) {
            visit(kFormatLine, pastTiming(bit), bit);
            visit(side - 1 - bit, kFormatLine, bit);
        } else {
            visit(pastTiming(kFormatBits - 1 - bit), kFormatLine, bit);
            visit(kFormatLine, side - kFormatBits + bit, bit);
        }
    }
}

bool MaskInverts(int mask, int x, int y) {
    switch (mask) {
        case 0: return (x + y) % 2 == 0;
        case 1: return y % 2 == 0;
        case 2: return x % 3 == 0;
        case 3: return (x + y) % 3 == 0;
        case 4: return (y / 2 + x / 3) % 2 == 0;
        case 5: return x * y % 2 + x * y % 3 == 0;
        case 6: return (x * y % 2 + x * y % 3) % 2 == 0;
        default: return ((x + y) % 2 + x * y % 3) % 2 == 0;
    }
}

const Row& MaskRow(int mask, int y) {
    constexpr int kPeriod = 12;  // Every mask repeats after so many rows.
    static const auto kRows = [] {
        std::array<std::array<Row, kPeriod>, kMaskCount> rows;
        for (int m = 0; m < kMaskCount; ++m) {
            for (int row = 0; row < kPeriod; ++row) {
                for (int x = 0; x < SideOf(kMaxVersion); ++x) rows[m][row][x] = MaskInverts(m, x, row);
            }
        }
        return rows;
    }();
    return kRows[mask][y % kPeriod];
}

}  // namespace

UnmaskedSymbol::UnmaskedSymbol(int version, int level, const Codewords& codewords)
    : m_side(SideOf(version)), m_level(level), m_dark(m_side), m_isData(m_side, FullRow(m_side)) {
    DrawFunctionPatterns(version);
    PlaceCodewords(codewords);
}

Modules UnmaskedSymbol::WithMask(int mask) const {
    Modules modules = m_dark;
    for (int y = 0; y < m_side; ++y) modules[y] ^= MaskRow(mask, y) & m_isData[y];

    constexpr unsigned kLevelIndicators[kLevelCount] = {0b01, 0b00, 0b11, 0b10};
    const unsigned format = WithBchCode(kLevelIndicators[m_level] << 3 | mask, 0x537) ^ 0x5412;
    ForEachFormatModule(m_side, [&](int x, int y, int bit) { modules[y][x] = format >> bit & 1; });
    return modules;
}

void UnmaskedSymbol::SetFunctionModule(int x, int y, bool dark) {
    if (x < 0 || y < 0 || x >= m_side || y >= m_side) return;
    m_dark[y][x] = dark;
    m_isData[y][x] = false;
}

void UnmaskedSymbol::DrawRings(int centreX, int centreY, std::initializer_list<bool> darkFromCentre) {
    const int radius = static_cast<int>(darkFromCentre.size()) - 1;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const int ring = std::max(std::abs(dx), std::abs(dy));
            SetFunctionModule(centreX + dx, centreY + dy, std::data(darkFromCentre)[ring]);
        }
    }
}

void UnmaskedSymbol::DrawFunctionPatterns(int version) {
    // The outermost ring of a finder is its separator.
    for (const auto& [x, y] : {std::pair{3, 3}, {m_side - 4, 3}, {3, m_side - 4}}) {
        DrawRings(x, y, {true, true, false, true, false});
    }

    const std::vector<int> centres = AlignmentCentres(version);
    for (const int y : centres) {
        for (const int x : centres) {
            const bool inFinder = !m_isData[y][x];
            if (!inFinder) DrawRings(x, y, {true, false, true});
        }
    }

    for (int i = 8; i < m_side - 8; ++i) {
        SetFunctionModule(i, kTimingLine, i % 2 == 0);
        SetFunctionModule(kTimingLine, i, i % 2 == 0);
    }

    ForEachFormatModule(m_side, [this](int x, int y, int) { SetFunctionModule(x, y, false); });
    SetFunctionModule(kFormatLine, m_side - 8, true);

    if (version < 7) return;
    const unsigned information = WithBchCode(version, 0x1F25);
    for (int bit = 0; bit < kVersionBits; ++bit) {
        const bool dark = information >> bit & 1;
        SetFunctionModule(m_side - 11 + bit % 3, bit / 3, dark);
        SetFunctionModule(bit / 3, m_side - 11 + bit % 3, dark);
    }
}

void UnmaskedSymbol::PlaceCodewords(const Codewords& codewords) {
    // Two columns at a time from the right, up and down in turn. Modules left over stay light.
    std::size_t bit = 0;
    bool upwards = true;
    for (int right = m_side - 1; right > 0; right -= 2, upwards = !upwards) {
        if (right == kTimingLine) --right;
        for (int step = 0; step < m_side; ++step) {
            const int y = upwards ? m_side - 1 - step : step;
            for (const int x : {right, right - 1}) {
                if (!m_isData[y][x] || bit == codewords.size() * 8) continue;
                m_dark[y][x] = codewords[bit / 8] >> (7 - bit % 8) & 1;
                ++bit;
            }
        }
    }
}

}  // namespace BarcodeLib::qr
