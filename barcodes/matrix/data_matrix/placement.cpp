/*
 * Lays the codewords into the data area one after another, along diagonals that run up to the
 * right and then down to the left. Each free anchor met on the way takes the next codeword, in an
 * eight-module shape that wraps round the edges; at certain sweep starts a codeword is split
 * between the corners as well. The area itself records what is taken, since a free module holds a
 * value that is no bit.
 */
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

// Split between the lower and the upper corners; negative numbers count from the far edge. The last two arise
// in rectangles only.
constexpr Shape kWideCorner{{{-1, 0}, {-1, 1}, {-1, 2}, {0, -2}, {0, -1}, {1, -1}, {2, -1}, {3, -1}}};
constexpr Shape kTallCorner{{{-3, 0}, {-2, 0}, {-1, 0}, {0, -4}, {0, -3}, {0, -2}, {0, -1}, {1, -1}}};
constexpr Shape kUprightCorner{{{-3, 0}, {-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {1, -1}, {2, -1}, {3, -1}}};
constexpr Shape kBlockCorner{{{-1, 0}, {-1, -1}, {0, -3}, {0, -2}, {0, -1}, {1, -3}, {1, -2}, {1, -1}}};

constexpr std::uint8_t kFree = 2;

class Placement {
public:
    // Keeps an iterator into the codewords, which must outlive it. Fill moves the area out, so a
    // Placement serves once.
    Placement(const Codewords& codewords, int width, int height)
        : m_next(codewords.begin()), m_width(width), m_height(height), m_area(width * height, kFree) {}

    // Sweeps the diagonals, up and down in turn.
    std::vector<std::uint8_t> Fill() && {
        Position at{4, 0};
        do {
            // A corner takes its codeword before the sweep that starts there.
            if (const Shape* corner = CornerDueAt(at)) PlaceInCorners(*corner);
            do {
                PlaceIfFree(at);
                at = {at.row - 2, at.column + 2};
            } while (at.row >= 0 && at.column < m_width);
            // Sweeps may begin and end outside the area, where PlaceIfFree passes over the
            // anchors. In an 8 by 8 area the first places (4, 0), (2, 2), (0, 4), and the second
            // (1, 7), (3, 5), (5, 3), (7, 1).
            at = {at.row + 1, at.column + 3};
            do {
                PlaceIfFree(at);
                at = {at.row + 2, at.column - 2};
            } while (at.row < m_height && at.column >= 0);
            at = {at.row + 3, at.column + 1};
        } while (at.row < m_height || at.column < m_width);

        // Some sizes have four modules over.
        if (const int row = m_height - 1, column = m_width - 1; Module({row, column}) == kFree) {
            // In a 10 by 10 area, 12 codewords fill 96 of the 100 modules.
            Module({row, column}) = Module({row - 1, column - 1}) = 1;
            Module({row, column - 1}) = Module({row - 1, column}) = 0;
        }
        return std::move(m_area);
    }

private:
    std::uint8_t& Module(Position at) { return m_area[at.row * m_width + at.column]; }

    const Shape* CornerDueAt(Position at) const {
        if (at.column == 0 && at.row == m_height) return &kWideCorner;
        if (at.column == 0 && at.row == m_height - 2 && m_width % 4 != 0) return &kTallCorner;
        if (at.column == 0 && at.row == m_height - 2 && m_width % 8 == 4) return &kUprightCorner;
        if (at.column == 2 && at.row == m_height + 4 && m_width % 8 == 0) return &kBlockCorner;
        return nullptr;
    }

    template <typename Locate>
    void PlaceNext(const Shape& shape, Locate locate) {
        const unsigned codeword = *m_next++;
        for (int bit = 0; bit < 8; ++bit) Module(locate(shape[bit])) = codeword >> (7 - bit) & 1;
    }

    void PlaceInCorners(const Shape& shape) {
        PlaceNext(shape, [this](Position at) {
            return Position{(at.row + m_height) % m_height, (at.column + m_width) % m_width};
        });
    }

    void PlaceIfFree(Position anchor) {
        // Only the anchor is tested; the shape's other seven modules are written without a look at
        // what they hold.
        if (anchor.row < 0 || anchor.row >= m_height) return;
        if (anchor.column < 0 || anchor.column >= m_width || Module(anchor) != kFree) return;

        // What sticks out at the top or the left comes back in, displaced, at the opposite edge.
        const auto displacement = [](int side) { return 4 - (side + 4) % 8; };
        PlaceNext(kUsualShape, [&, width = m_width, height = m_height](Position offset) {
            Position at{anchor.row + offset.row, anchor.column + offset.column};
            // For a side of 10 the displacement is 4 - 14 % 8 = -2, so row -1 becomes row 9, two
            // columns further left. That can push the column below 0, so the rows are dealt with
            // first.
            if (at.row < 0) at = {at.row + height, at.column + displacement(height)};
            if (at.column < 0) at = {at.row + displacement(width), at.column + width};
            return at;
        });
    }

    Codewords::const_iterator m_next;
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_area;
};

}  // namespace

std::vector<std::uint8_t> PlaceCodewords(const Codewords& codewords, int width, int height) {
    return Placement(codewords, width, height).Fill();
}

}  // namespace BarcodeLib::data_matrix
