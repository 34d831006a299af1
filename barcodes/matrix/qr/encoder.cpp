#include "barcodes/matrix/qr/encoder.h"

#include <algorithm>
#include <optional>

#include "barcodes/matrix/qr/penalty.h"
#include "barcodes/matrix/qr/segments.h"

namespace {

using namespace BarcodeLib;
using namespace BarcodeLib::qr;

// Digits are the densest text, and version 40 holds this many.
constexpr std::size_t kMaxTextLength = 7089;

struct FittedData {
    int version;
    Codewords codewords;
};

// The text in the smallest version, from `minVersion` on, that holds it.
std::optional<FittedData> Fit(std::string_view text, int level, int minVersion) {
    for (int group = 0; group < std::ssize(kVersionGroups); ++group) {
        const auto [first, last] = kVersionGroups[group];
        if (last < minVersion) continue;
        const std::vector<Segment> segments = SplitIntoSegments(text, group);
        const int bits = BitCount(segments, group);
        for (int version = std::max(first, minVersion); version <= last; ++version) {
            const int capacity = DataCapacity(version, level);
            if (bits <= 8 * capacity) {
                return FittedData{version, DataCodewords(text, segments, group, capacity)};
            }
        }
    }
    return std::nullopt;
}

int BestMask(const UnmaskedSymbol& symbol) {
    std::array<int, kMaskCount> penalties{};
    for (int mask = 0; mask < kMaskCount; ++mask) penalties[mask] = Penalty(symbol.WithMask(mask));
    return static_cast<int>(std::ranges::min_element(penalties) - penalties.begin());
}

}  // namespace

bool QRCodeEncoder::Encode(int level, int version, bool autoExtend, int mask, std::string_view text) {
    if (level < 0 || level >= kLevelCount) return false;
    if (version < kSmallestVersion || version > kMaxVersion) return false;
    if (mask < kBestMask || mask >= kMaskCount) return false;
    if (text.empty() || text.size() > kMaxTextLength) return false;

    const std::optional<FittedData> data = Fit(text, level, version);
    if (!data) return false;
    if (version != kSmallestVersion && data->version > version && !autoExtend) return false;

    m_version = data->version;
    const UnmaskedSymbol symbol(m_version, level, AddErrorCorrection(data->codewords, m_version, level));
    m_mask = mask == kBestMask ? BestMask(symbol) : mask;
    m_modules = symbol.WithMask(m_mask);
    return true;
}
