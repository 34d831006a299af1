#pragma once

namespace PathLib {

// The numbers are those of the label files.
enum class HAlign { Left, Centre, Right, Spread };
enum class VAlign { Top, Middle, Bottom };

// How far to move something that leaves `room` free in its box.
constexpr double AlignedOffset(HAlign align, double room) {
    return align == HAlign::Centre ? room / 2 : align == HAlign::Right ? room : 0;
}

constexpr double AlignedOffset(VAlign align, double room) {
    return align == VAlign::Middle ? room / 2 : align == VAlign::Bottom ? room : 0;
}

}  // namespace PathLib
