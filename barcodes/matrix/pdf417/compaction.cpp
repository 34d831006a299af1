/*
 * Turns segments into codewords, each opened by the latch for its mode, but for text that comes
 * first. Text packs two values below 30 into a codeword, while a small state machine tracks the
 * sub-mode that gives those values their meaning. Bytes, in groups of six, and digits are read as
 * large numbers and rewritten in base 900, in place at the end of the output. The text state
 * begins afresh with each segment, so each text segment ends on a whole codeword.
 */
#include "barcodes/matrix/pdf417/compaction.h"

#include <array>
#include <cstdint>

namespace BarcodeLib::pdf417 {
namespace {

constexpr int kBase = 900;
constexpr int kLatchToBytes = 901;
constexpr int kLatchToNumeric = 902;
constexpr int kShiftToByte = 913;
constexpr int kLatchToWholeByteGroups = 924;

enum SubMode { kAlpha, kLower, kMixed, kPunctuation };

// By sub-mode and byte: the character's value, or -1.
constexpr auto kValues = [] {
    constexpr std::string_view kCharacters[] = {
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "abcdefghijklmnopqrstuvwxyz",
        "0123456789&\r\t,:#-.$/+%*=^",
        ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'",
    };
    std::array<std::array<std::int8_t, 256>, std::size(kCharacters)> values{};
    for (std::size_t mode = 0; mode < values.size(); ++mode) {
        values[mode].fill(-1);
        std::int8_t value = 0;
        for (const unsigned char character : kCharacters[mode]) values[mode][character] = value++;
        // In punctuation 26 is {, and the space has no value there.
        if (mode != kPunctuation) values[mode][' '] = 26;
    }
    return values;
}();

// The values that are no characters.
constexpr int kMixedToPunctuation = 25;
// What 27 and 28 do depends on the sub-mode: in lower 27 shifts to alpha for one character, and in
// mixed 28 goes back to alpha.
constexpr int kToLower = 27;
constexpr int kShiftLowerToAlpha = 27;
constexpr int kToMixed = 28;
constexpr int kMixedToAlpha = 28;
constexpr int kShiftToPunctuation = 29;
constexpr int kPunctuationToAlpha = 29;
constexpr int kFiller = 29;

int ValueIn(SubMode mode, char character) {
    return kValues[mode][static_cast<unsigned char>(character)];
}

bool Has(SubMode mode, char character) {
    return ValueIn(mode, character) >= 0;
}

// Writes two values to a codeword, moving between the four sub-modes as the characters demand.
class TextCompactor {
public:
    explicit TextCompactor(std::vector<int>& codewords) : m_codewords(codewords) {}

    void Write(std::string_view text) {
        for (; !text.empty(); text.remove_prefix(1)) {
            if (IsTextCharacter(text[0])) {
                Put(ValueIn(Reach(text[0], text.substr(1)), text[0]));
            } else {
                // The shift is a codeword of its own, so a half-full one is completed first. It
                // covers one byte, after which text goes on.
                FinishCodeword();
                m_codewords.push_back(kShiftToByte);
                m_codewords.push_back(static_cast<unsigned char>(text[0]));
            }
        }
        FinishCodeword();
    }

private:
    // Latches or shifts to a sub-mode that has the character, and returns that sub-mode.
    SubMode Reach(char character, std::string_view following) {
        const auto twoMoreIn = [following](SubMode mode) {
            return following.size() >= 2 && Has(mode, following[0]) && Has(mode, following[1]);
        };
        // Punctuation has one way out, to alpha; the lines below go on from there.
        if (m_mode == kPunctuation && !Has(m_mode, character)) Latch(kPunctuationToAlpha, kAlpha);
        if (Has(m_mode, character)) return m_mode;

        if (Has(kAlpha, character)) {
            // The latch from lower to alpha takes two values, by way of mixed, so it is used only
            // when the next two characters are in alpha as well.
            if (m_mode == kLower && !twoMoreIn(kAlpha)) return Shift(kShiftLowerToAlpha, kAlpha);
            if (m_mode == kLower) Latch(kToMixed, kMixed);
            return Latch(kMixedToAlpha, kAlpha);
        }
        if (Has(kLower, character)) return Latch(kToLower, kLower);
        if (Has(kMixed, character)) return Latch(kToMixed, kMixed);

        if (!twoMoreIn(kPunctuation)) return Shift(kShiftToPunctuation, kPunctuation);
        if (m_mode != kMixed) Latch(kToMixed, kMixed);
        return Latch(kMixedToPunctuation, kPunctuation);
    }

    // Leaves m_mode alone, so it holds for one character; Latch stores the new sub-mode.
    SubMode Shift(int value, SubMode mode) {
        Put(value);
        return mode;
    }

    SubMode Latch(int value, SubMode mode) { return m_mode = Shift(value, mode); }

    // The first value counts 30 times, the second once: Ab gives 0, 27, 1 and the filler 29, hence
    // the codewords 27 and 59.
    void Put(int value) {
        if (m_halfFull) {
            m_codewords.back() += value;
        } else {
            m_codewords.push_back(30 * value);
        }
        m_halfFull = !m_halfFull;
    }

    void FinishCodeword() {
        if (!m_halfFull) return;
        Put(kFiller);
        if (m_mode == kPunctuation) m_mode = kAlpha;  // There the filler is a latch.
    }

    std::vector<int>& m_codewords;
    SubMode m_mode = kAlpha;
    bool m_halfFull = false;
};

// number = number * factor + addend, on base 900 digits with the most significant first.
void MultiplyAdd(std::span<int> number, int factor, int addend) {
    // Goes up from the least significant digit with `addend` as the carry. A carry out of the
    // first digit is lost, so the span must be long enough.
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit) {
        addend += *digit * factor;
        *digit = addend % kBase;
        addend /= kBase;
    }
}

// The span points into the vector, so it must not be used after the next growth.
std::span<int> AppendZeros(std::vector<int>& codewords, std::size_t count) {
    codewords.resize(codewords.size() + count);
    return std::span(codewords).last(count);
}

void AppendBytes(std::vector<int>& codewords, std::string_view bytes) {
    constexpr std::size_t kGroup = 6;
    codewords.push_back(bytes.size() % kGroup == 0 ? kLatchToWholeByteGroups : kLatchToBytes);
    for (; bytes.size() >= kGroup; bytes.remove_prefix(kGroup)) {
        // Five digits are enough: 256^6 is about 2.8 * 10^14, 900^5 about 5.9 * 10^14.
        const std::span<int> number = AppendZeros(codewords, 5);
        for (const unsigned char byte : bytes.substr(0, kGroup)) MultiplyAdd(number, 256, byte);
    }
    // Left-over bytes take a codeword each, so 8 bytes give the latch, five and two.
    for (const unsigned char byte : bytes) codewords.push_back(byte);
}

void AppendDigits(std::vector<int>& codewords, std::string_view digits) {
    constexpr std::size_t kGroup = 44;
    codewords.push_back(kLatchToNumeric);
    for (std::size_t start = 0; start < digits.size(); start += kGroup) {
        const std::string_view group = digits.substr(start, kGroup);
        // 007 gets 3 / 3 + 1 = 2 codewords, 1 and 107, for 1007. A full group stays below 2 *
        // 10^44, which 15 codewords just hold, as 900^15 is about 2.06 * 10^44.
        const std::span<int> number = AppendZeros(codewords, group.size() / 3 + 1);
        number.back() = 1;  // A leading 1 keeps the group's leading zeros.
        for (const char digit : group) MultiplyAdd(number, 10, digit - '0');
    }
}

}  // namespace

void AppendCompacted(std::vector<int>& codewords, std::span<const Segment> segments) {
    for (const Segment& segment : segments) {
        switch (segment.mode) {
            case Mode::Byte: AppendBytes(codewords, segment.text); break;
            case Mode::Numeric: AppendDigits(codewords, segment.text); break;
            case Mode::Text:
                // A symbol starts in text mode.
                if (&segment != &segments.front()) codewords.push_back(kLatchToText);
                TextCompactor(codewords).Write(segment.text);
                break;
        }
    }
}

}  // namespace BarcodeLib::pdf417
