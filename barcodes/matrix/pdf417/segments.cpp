#include "barcodes/matrix/pdf417/segments.h"

#include <algorithm>

#include "platform/base/ascii.h"

namespace BarcodeLib::pdf417 {
namespace {

using Segments = std::vector<Segment>;

// The lengths from which a mode pays for the switch into it and out again.
constexpr std::size_t kLongNumber = 13;
constexpr std::size_t kLongLoneNumber = 8;
constexpr std::size_t kLongText = 5;

std::size_t LeadingDigits(std::string_view text) {
    return std::ranges::find_if_not(text, platform::IsAsciiDigit) - text.begin();
}

void JoinLastTwo(Segments& segments, Mode mode) {
    const std::size_t added = segments.back().text.size();
    segments.pop_back();
    const std::string_view text = segments.back().text;
    segments.back() = {mode, {text.data(), text.size() + added}};
}

Segments Classify(std::string_view text) {
    Segments segments;
    while (!text.empty()) {
        const std::size_t digits = LeadingDigits(text);
        const Mode mode = digits >= kLongNumber      ? Mode::Numeric
                          : IsTextCharacter(text[0]) ? Mode::Text
                                                     : Mode::Byte;
        const bool continues = !segments.empty() && segments.back().mode == mode;
        segments.push_back({mode, text.substr(0, std::max<std::size_t>(digits, 1))});
        text.remove_prefix(segments.back().text.size());
        if (continues) JoinLastTwo(segments, mode);
    }
    return segments;
}

bool IsLoneByte(const Segment& segment) {
    return segment.mode == Mode::Byte && segment.text.size() == 1;
}

// Each of the three rules joins segments at the end of the list, and says whether it did.

bool BridgeLoneByte(Segments& segments) {
    if (segments.size() < 3) return false;
    const Segment& before = segments.end()[-3];
    const Segment& after = segments.back();
    if (before.mode != Mode::Text || !IsLoneByte(segments.end()[-2]) || after.mode != Mode::Text ||
        before.text.size() + after.text.size() <= 2) {
        return false;
    }
    JoinLastTwo(segments, Mode::Text);
    JoinLastTwo(segments, Mode::Text);
    return true;
}

template <typename Absorbs>
bool Absorb(Segments& segments, Mode mode, Absorbs absorbs) {
    if (segments.size() < 2) return false;
    const Segment& left = segments.end()[-2];
    const Segment& right = segments.back();
    if (!(left.mode == mode && absorbs(left, right)) && !(right.mode == mode && absorbs(right, left))) {
        return false;
    }
    JoinLastTwo(segments, mode);
    return true;
}

bool GrowLongText(Segments& segments) {
    return Absorb(segments, Mode::Text, [](const Segment& self, const Segment& other) {
        return self.text.size() >= kLongText && (other.mode == Mode::Text || IsLoneByte(other));
    });
}

bool GrowBytes(Segments& segments) {
    return Absorb(segments, Mode::Byte, [](const Segment&, const Segment& other) {
        return other.mode == Mode::Byte || (other.mode == Mode::Text && other.text.size() < kLongText);
    });
}

// A join can only enable another at the same place, so one pass leaves nothing to join.
Segments ApplyEverywhere(const Segments& segments, bool (*rule)(Segments&)) {
    Segments joined;
    joined.reserve(segments.size());
    for (const Segment& segment : segments) {
        joined.push_back(segment);
        while (rule(joined)) continue;
    }
    return joined;
}

}  // namespace

std::vector<Segment> SplitIntoSegments(std::string_view text) {
    if (text.size() >= kLongLoneNumber && LeadingDigits(text) == text.size()) {
        return {{Mode::Numeric, text}};
    }
    Segments segments = Classify(text);
    for (const auto rule : {BridgeLoneByte, GrowLongText, GrowBytes}) {
        segments = ApplyEverywhere(segments, rule);
    }
    return segments;
}

}  // namespace BarcodeLib::pdf417
