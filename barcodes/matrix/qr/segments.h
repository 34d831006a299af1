#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "barcodes/matrix/reed_solomon.h"

// From a text to the bit stream of a QR Code: which stretch is written in which mode.
namespace BarcodeLib::qr {

enum class Mode { Numeric, Alphanumeric, Byte, Kanji };

struct Segment {
    Mode mode;
    int length;  // In bytes of the text.

    bool operator==(const Segment&) const = default;
};

// `group` is that of the version (see VersionGroup): it decides what a segment's header costs.
std::vector<Segment> SplitIntoSegments(std::string_view text, int group);

int BitCount(std::span<const Segment> segments, int group);

// The segments, the terminator and the padding. They must fit `capacity` codewords.
Codewords DataCodewords(std::string_view text, std::span<const Segment> segments, int group, int capacity);

}  // namespace BarcodeLib::qr
