#include "barcodes/matrix/qr/segments.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/base/ascii.h"
#include "platform/base/unicode.h"

namespace BarcodeLib::qr {
namespace {

constexpr std::string_view kAlphanumerics = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
constexpr int kIndicatorBits = 4;

// A mode writes its text in chunks of a few bytes, each as one number.
struct ModeRules {
    unsigned indicator;
    std::array<int, 3> countBits;  // By version group.
    int chunkLength;
    std::array<int, 4> chunkBits;  // By the length of the chunk: the last one may be short.
};

constexpr ModeRules kModeRules[] = {
    {0b0001, {10, 12, 14}, 3, {0, 4, 7, 10}},
    {0b0010, {9, 11, 13}, 2, {0, 6, 11}},
    {0b0100, {8, 16, 16}, 1, {0, 8}},
    {0b1000, {8, 10, 12}, 2, {0, 0, 13}},
};

const ModeRules& RulesOf(Mode mode) {
    return kModeRules[static_cast<int>(mode)];
}

int Cost(Segment segment, int group) {
    const ModeRules& rules = RulesOf(segment.mode);
    return kIndicatorBits + rules.countBits[group] +
           segment.length / rules.chunkLength * rules.chunkBits[rules.chunkLength] +
           rules.chunkBits[segment.length % rules.chunkLength];
}

bool StartsWithKanji(std::string_view text) {
    if (text.size() < 2) return false;
    const unsigned char second = text[1];
    const int code = static_cast<unsigned char>(text[0]) << 8 | second;
    return second >= 0x40 && ((code >= 0x8140 && code <= 0x9FFC) || (code >= 0xE040 && code <= 0xEBBF));
}

Mode ModeOf(char byte) {
    if (platform::IsAsciiDigit(byte)) return Mode::Numeric;
    return kAlphanumerics.find(byte) != std::string_view::npos ? Mode::Alphanumeric : Mode::Byte;
}

std::vector<Segment> Classify(std::string_view text) {
    // Pairs of UTF-8 bytes often look like Shift JIS, and a scanner would read them as that.
    const bool mayHoldKanji = !platform::IsValidUtf8(text);
    std::vector<Segment> segments;
    while (!text.empty()) {
        const Segment next =
            mayHoldKanji && StartsWithKanji(text) ? Segment{Mode::Kanji, 2} : Segment{ModeOf(text[0]), 1};
        if (segments.empty() || segments.back().mode != next.mode) {
            segments.push_back(next);
        } else {
            segments.back().length += next.length;
        }
        text.remove_prefix(next.length);
    }
    return segments;
}

// Joins neighbouring segments wherever a header costs more than the denser mode saves.
class Merger {
public:
    Merger(std::vector<Segment>& segments, int group) : m_segments(segments), m_group(group) {}

    void MergeDigitsWithLetters() {
        for (int i = 0; i + 1 < std::ssize(m_segments);) {
            if (!MergeDigitsWithLettersAt(i)) ++i;
        }
    }

    void MergeIntoBytes() {
        const int header = Cost({Mode::Byte, 0}, m_group);
        for (int i = 0; i + 1 < std::ssize(m_segments);) {
            const int byteNeighbours = Is(i - 1, Mode::Byte) + Is(i + 2, Mode::Byte);
            if (PairCost(i, Mode::Byte) - byteNeighbours * header < OwnCost(i) + OwnCost(i + 1)) {
                JoinWithNeighbours(i, Mode::Byte);
                i = std::max(i - 1, 0);
            } else {
                ++i;
            }
        }
    }

private:
    bool MergeDigitsWithLettersAt(int i) {
        const bool mixed = (Is(i, Mode::Numeric) && Is(i + 1, Mode::Alphanumeric)) ||
                           (Is(i, Mode::Alphanumeric) && Is(i + 1, Mode::Numeric));
        const int merged = PairCost(i, Mode::Alphanumeric);
        if (!mixed || merged >= OwnCost(i) + OwnCost(i + 1)) return false;

        // Giving one of the two to a byte segment beside it may be cheaper still.
        const auto alternative = [&](int neighbour, int pair, int other) -> std::optional<int> {
            if (!Is(neighbour, Mode::Byte)) return std::nullopt;
            const int cost = PairCost(pair, Mode::Byte) + OwnCost(other);
            return cost <= merged + OwnCost(neighbour) ? std::optional(cost) : std::nullopt;
        };
        const std::optional<int> before = alternative(i - 1, i - 1, i + 1);
        const std::optional<int> after = alternative(i + 2, i + 1, i);
        if (after && (!before || *after <= *before)) {
            Join(i + 1, Mode::Byte);
        } else if (before) {
            Join(i - 1, Mode::Byte);
        } else {
            JoinWithNeighbours(i, Mode::Alphanumeric);
        }
        return true;
    }

    bool Is(int i, Mode mode) const {
        return i >= 0 && i < std::ssize(m_segments) && m_segments[i].mode == mode;
    }

    // The pair at `i` is segment `i` and the next.
    Segment Pair(int i, Mode mode) const { return {mode, m_segments[i].length + m_segments[i + 1].length}; }
    int PairCost(int i, Mode mode) const { return Cost(Pair(i, mode), m_group); }
    int OwnCost(int i) const { return Cost(m_segments[i], m_group); }

    void Join(int i, Mode mode) {
        m_segments[i] = Pair(i, mode);
        m_segments.erase(m_segments.begin() + i + 1);
    }

    void JoinWithNeighbours(int i, Mode mode) {
        Join(i, mode);
        if (Is(i + 1, mode)) Join(i, mode);
        if (Is(i - 1, mode)) Join(i - 1, mode);
    }

    std::vector<Segment>& m_segments;
    int m_group;
};

unsigned ChunkValue(Mode mode, std::string_view chunk) {
    unsigned value = 0;
    for (const unsigned char byte : chunk) {
        if (mode == Mode::Numeric || mode == Mode::Alphanumeric) {
            value = value * (mode == Mode::Numeric ? 10 : 45) +
                    static_cast<unsigned>(kAlphanumerics.find(static_cast<char>(byte)));
        } else {
            value = value << 8 | byte;
        }
    }
    if (mode != Mode::Kanji) return value;
    value -= value < 0xE040 ? 0x8140 : 0xC140;
    return (value >> 8) * 0xC0 + (value & 0xFF);
}

}  // namespace

std::vector<Segment> SplitIntoSegments(std::string_view text, int group) {
    std::vector<Segment> segments = Classify(text);
    Merger merger(segments, group);
    merger.MergeDigitsWithLetters();
    merger.MergeIntoBytes();
    return segments;
}

int BitCount(std::span<const Segment> segments, int group) {
    int bits = 0;
    for (const Segment& segment : segments) bits += Cost(segment, group);
    return bits;
}

Codewords DataCodewords(std::string_view text, std::span<const Segment> segments, int group, int capacity) {
    Codewords codewords(capacity);
    int position = 0;
    const auto write = [&](unsigned value, int bits) {
        for (; bits > 0; ++position) {
            codewords[position / 8] |= (value >> --bits & 1) << (7 - position % 8);
        }
    };

    for (const auto& [mode, length] : segments) {
        const ModeRules& rules = RulesOf(mode);
        write(rules.indicator, kIndicatorBits);
        write(mode == Mode::Kanji ? length / 2 : length, rules.countBits[group]);
        for (int i = 0; i < length; i += rules.chunkLength) {
            const std::string_view chunk = text.substr(i, std::min(rules.chunkLength, length - i));
            write(ChunkValue(mode, chunk), rules.chunkBits[chunk.size()]);
        }
        text.remove_prefix(length);
    }

    // The terminator is zeros, which are there already.
    const int firstPad = (position + kIndicatorBits + 7) / 8;
    for (int i = firstPad; i < capacity; ++i) codewords[i] = (i - firstPad) % 2 == 0 ? 236 : 17;
    return codewords;
}

}  // namespace BarcodeLib::qr
