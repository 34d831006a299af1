#include "tests/support/costly_pictures.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace test {
namespace {

std::string BigEndian(int value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}

std::string Segment(char marker, const std::string& payload) {
    return std::string{'\xFF', marker} + BigEndian(static_cast<int>(payload.size()) + 2) + payload;
}

// Entropy-coded data: the most significant bit first, a 0xFF followed by a 0, the last byte filled with ones.
class Bits {
public:
    void Put(std::uint32_t value, int count) {
        while (count-- > 0) Bit(value >> count & 1);
    }

    std::string Finish() {
        while (m_used > 0) Bit(1);
        return m_bytes;
    }

private:
    void Bit(std::uint32_t bit) {
        m_byte = m_byte << 1 | bit;
        if (++m_used < 8) return;
        m_bytes += static_cast<char>(m_byte);
        if (m_byte == 0xFF) m_bytes += '\0';
        m_byte = m_used = 0;
    }

    std::string m_bytes;
    std::uint32_t m_byte = 0;
    int m_used = 0;
};

}  // namespace

std::string JpegOfEmptyScans(int side, int scans) {
    constexpr int kApproximations =
        14;  // A coefficient's first scan at bit 13, and a refinement for each bit.
    if (scans > 63 * kApproximations) throw std::invalid_argument("too many scans");
    const int blocks = ((side + 7) / 8) * ((side + 7) / 8);

    std::string jpeg = "\xFF\xD8";
    jpeg += Segment('\xDB', '\0' + std::string(64, '\1'));
    jpeg += Segment('\xC2', "\x08" + BigEndian(side) + BigEndian(side) + std::string("\x01\x01\x11\x00", 4));
    // DC: the one code 0, a difference of 0. AC: 0 and 10, runs of at least 2^14 and 2^13 empty blocks.
    jpeg += Segment('\xC4', std::string("\x00\x01", 2) + std::string(15, '\0') + '\0');
    jpeg += Segment('\xC4', std::string("\x10\x01\x01", 3) + std::string(14, '\0') + "\xE0\xD0");

    Bits dc;
    for (int i = 0; i < blocks; ++i) dc.Put(0, 1);
    jpeg += Segment('\xDA', std::string("\x01\x01\x00\x00\x00\x00", 6)) + dc.Finish();

    Bits runs;
    for (int left = blocks; left > 0;) {
        // Too long a run is split so that what is left still makes a run.
        const int run = left < 1 << 15 ? left : std::min((1 << 15) - 1, left - (1 << 13));
        if (run >= 1 << 14) {
            runs.Put(0b0, 1);
            runs.Put(run - (1 << 14), 14);
        } else if (run >= 1 << 13) {
            runs.Put(0b10, 2);
            runs.Put(run - (1 << 13), 13);
        } else {
            throw std::invalid_argument("a side of at least 724 pixels");
        }
        left -= run;
    }
    const std::string empty = runs.Finish();
    for (int scan = 0; scan < scans; ++scan) {
        const int coefficient = 1 + scan / kApproximations;
        const int step = scan % kApproximations;  // 0: first at bit 13; then each bit is refined down to 0.
        const int approximation = step == 0 ? 13 : (14 - step) << 4 | (13 - step);
        jpeg += Segment('\xDA', std::string("\x01\x01\x00", 3) + static_cast<char>(coefficient) +
                                    static_cast<char>(coefficient) + static_cast<char>(approximation)) +
                empty;
    }
    return jpeg + "\xFF\xD9";
}

std::string GifFrames(int frames) {
    // A screen of one pixel with a table of black and white.
    std::string gif =
        std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) + std::string(3, '\0') + "\xFF\xFF\xFF";
    for (int i = 0; i < frames; ++i) {
        gif += std::string("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);
        gif += std::string(",\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        // Codes of 3 bits: clear (4), the colour, end (5).
        const int codes = 4 | (i % 2) << 3 | 5 << 6;
        gif +=
            std::string{'\x02', '\x02', static_cast<char>(codes & 0xFF), static_cast<char>(codes >> 8), '\0'};
    }
    return gif;
}

}  // namespace test
