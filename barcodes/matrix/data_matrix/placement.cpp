#include "barcodes/matrix/data_matrix/placement.h"

#include <utility>

namespace BarcodeLib::data_matrix {
namespace {

struct Position {
    int row;
    int column;
};

// The modules of one codeword, most significant bit first.
using Shape = std::array<Position, 8>;

// From the lower right module, which is the codeword's anchor.
constexpr Shape kUsualShape{{{-2, -2}, {-2, -1}, {-1, -2}, {-1, -1}, {-1, 0}, {0, -2}, {0, -1}, {0, 0}}};

// Split between the lower left and the upper right corner; negative numbers count from the far
// edge. The standard's other two corner shapes arise in rectangles only.
constexpr Shape kWideCorner{{{-1, 0}, {-1, 1}, {-1, 2}, {0, -2}, {0, -1}, {1, -1}, {2, -1}, {3, -1}}};
constexpr Shape kTallCorner{{{-3, 0}, {-2, 0}, {-1, 0}, {0, -4}, {0, -3}, {0, -2}, {0, -1}, {1, -1}}};

constexpr std::uint8_t kFree = 2;

class Placement {
public:
    Placement(const Codewords& codewords, int side)
        : m_next(codewords.begin()), m_side(side), m_area(side * side, kFree) {}

    // Sweeps the diagonals, up and down in turn.
    std::vector<std::uint8_t> Fill() && {
        Position at{4, 0};
        do {
            if (at.column == 0 && at.row == m_side) PlaceInCorners(kWideCorner);
            if (at.column == 0 && at.row == m_side - 2 && m_side % 4 != 0) {
                PlaceInCorners(kTallCorner);
            }
            do {
                PlaceIfFree(at);
                at = {at.row - 2, at.column + 2};
            } while (at.row >= 0 && at.column < m_side);
            at = {at.row + 1, at.column + 3};
            do {
                PlaceIfFree(at);
                at = {at.row + 2, at.column - 2};
            } while (at.row < m_side && at.column >= 0);
            at = {at.row + 3, at.column + 1};
        } while (at.row < m_side || at.column < m_side);

        // Some sizes have four modules over.
        if (const int last = m_side - 1; Module({last, last}) == kFree) {
            Module({last, last}) = Module({last - 1, last - 1}) = 1;
            Module({last, last - 1}) = Module({last - 1, last}) = 0;
        }
        return std::move(m_area);
    }

private:
    std::uint8_t& Module(Position at) { return m_area[at.row * m_side + at.column]; }

    template <typename Locate>
    void PlaceNext(const Shape& shape, Locate locate) {
        const unsigned codeword = *m_next++;
        for (int bit = 0; bit < 8; ++bit) Module(locate(shape[bit])) = codeword >> (7 - bit) & 1;
    }

    void PlaceInCorners(const Shape& shape) {
        PlaceNext(shape, [this](Position at) {
            return Position{(at.row + m_side) % m_side, (at.column + m_side) % m_side};
        });
    }

    void PlaceIfFree(Position anchor) {
        if (anchor.row < 0 || anchor.row >= m_side) return;
        if (anchor.column < 0 || anchor.column >= m_side || Module(anchor) != kFree) return;

        // What sticks out at the top or the left comes back in, displaced, at the opposite edge.
        PlaceNext(kUsualShape, [anchor, side = m_side](Position offset) {
            const int displacement = 4 - (side + 4) % 8;
            Position at{anchor.row + offset.row, anchor.column + offset.column};
            if (at.row < 0) at = {at.row + side, at.column + displacement};
            if (at.column < 0) at = {at.row + displacement, at.column + side};
            return at;
        });
    }

    Codewords::const_iterator m_next;
    int m_side;
    std::vector<std::uint8_t> m_area;
};

}  // namespace

std::vector<std::uint8_t> PlaceCodewords(const Codewords& codewords, int side) {
    return Placement(codewords, side).Fill();
}

}  // namespace BarcodeLib::data_matrix
