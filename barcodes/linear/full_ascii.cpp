/*
 * Spells any ASCII text in a smaller character set, writing a byte found in the range table as a
 * shift and a letter, and copying the others.
 */
#include "barcodes/linear/full_ascii.h"

#include <algorithm>

namespace BarcodeLib {
namespace {

// The values index the caller's `shifts`, which must hold four characters in this order.
enum Shift { kDollar, kPercent, kSlash, kPlus };

// Consecutive bytes that are spelt with one shift and consecutive letters.
struct ShiftedRange {
    char first;
    char last;
    Shift shift;
    char firstLetter;
};

constexpr ShiftedRange kShiftedRanges[] = {
    {0x00, 0x00, kPercent, 'U'}, {0x01, 0x1A, kDollar, 'A'}, {0x1B, 0x1F, kPercent, 'A'},
    {'!', ',', kSlash, 'A'},     {'/', '/', kSlash, 'O'},    {':', ':', kSlash, 'Z'},
    {';', '?', kPercent, 'F'},   {'@', '@', kPercent, 'V'},  {'[', '_', kPercent, 'K'},
    {'`', '`', kPercent, 'W'},   {'a', 'z', kPlus, 'A'},     {'{', 0x7F, kPercent, 'P'},
};

}  // namespace

std::string SpellFullAscii(std::string_view text, std::string_view shifts, const char* refusal) {
    std::string spelt;
    for (const char byte : text) {
        // Must come first: where char is signed, such a byte is negative, matches no range and
        // would be copied.
        if (static_cast<unsigned char>(byte) > 0x7F) throw refusal;
        const auto* range = std::ranges::find_if(
            kShiftedRanges, [byte](const ShiftedRange& r) { return r.first <= byte && byte <= r.last; });
        if (range == std::end(kShiftedRanges)) {
            spelt += byte;
        } else {
            spelt += shifts[range->shift];
            // The distance into the range selects the letter: 'c' is two past 'a', so it becomes
            // the plus shift and 'C'.
            spelt += static_cast<char>(range->firstLetter + (byte - range->first));
        }
    }
    return spelt;
}

}  // namespace BarcodeLib
