/*
 * Draws an element once on white, keeps the pixels of its area, and copies them to later cells of
 * the sheet. Where the area is not white, or the store is full, the element is drawn in the
 * ordinary way.
 */
#include "label/stamps.h"

#include <algorithm>

namespace vorlen {
namespace {

// Several whole labels. Beyond it, elements are simply drawn again.
constexpr std::size_t kMaxKeptPixels = 8'000'000;

bool IsWhite(const Canvas& canvas, const Area& area) {
    const std::vector white(area.width, platform::kWhite);
    for (int y = 0; y < area.height; ++y) {
        if (!std::equal(white.begin(), white.end(), canvas.Row(area, y).data())) return false;
    }
    return true;
}

}  // namespace

bool Stamps::Draw(const Canvas& canvas, const KElement& element, const Drawing& drawing) {
    const auto [entry, isNew] = m_stamps.try_emplace(&element);
    auto& [area, pixels] = entry->second;
    // Measured on the first cell only and reused on the others, which is why all canvases must
    // share one size.
    if (isNew) area = canvas.Reach(drawing);
    const std::size_t size = static_cast<std::size_t>(area.width) * area.height;
    const bool fits = !pixels.empty() || m_keptPixels + size <= kMaxKeptPixels;
    // A stamp includes its white background, so copying it over earlier elements would erase them.
    if (!fits || !IsWhite(canvas, area)) return canvas.Draw(drawing);

    if (!pixels.empty()) {
        for (int y = 0; y < area.height; ++y)
            std::copy_n(&pixels[y * area.width], area.width, canvas.Row(area, y).data());
        return true;
    }
    // A failed drawing leaves `pixels` empty, so half-drawn output is not kept as a stamp.
    if (!canvas.Draw(drawing)) return false;
    for (int y = 0; y < area.height; ++y) {
        const std::span row = canvas.Row(area, y);
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    m_keptPixels += size;
    return true;
}

}  // namespace vorlen
