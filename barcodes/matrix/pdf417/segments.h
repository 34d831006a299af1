#pragma once

#include <string_view>
#include <vector>

// Which stretch of a text PDF417 writes in which compaction mode.
namespace BarcodeLib::pdf417 {

enum class Mode : char { Text = 'T', Byte = 'B', Numeric = 'N' };

struct Segment {
    Mode mode;
    std::string_view text;  // In text mode it may hold single bytes, which are shifted in.
};

// Whether one of the sub-modes of text compaction has this character.
constexpr bool IsTextCharacter(char byte) {
    return (byte >= ' ' && byte <= '~') || byte == '\t' || byte == '\n' || byte == '\r';
}

std::vector<Segment> SplitIntoSegments(std::string_view text);

}  // namespace BarcodeLib::pdf417
