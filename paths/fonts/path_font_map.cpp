/*
 * Keeps fonts by family and answers a name with its own font or else the default. GetFont hands
 * out plain pointers, which hold only until that family is replaced or removed.
 */
#include "paths/fonts/path_font_map.h"

namespace PathLib {
namespace {

// So large that hinting does not show at any printed size.
constexpr int kPixelSize = 1000;

}  // namespace

bool PathFontMap::AddFontFromMemory(std::string_view family, platform::ByteView bytes, bool makeDefault) {
    auto font = std::make_unique<PathFont>(kPixelSize);
    // Loading comes first, so bytes that do not open leave the family's present font in place.
    if (!font->LoadFromMemory(bytes)) return false;
    RemoveFont(family);
    const auto added = m_fonts.emplace(family, std::move(font)).first;
    if (makeDefault) m_default = added->second.get();
    return true;
}

bool PathFontMap::RemoveFont(std::string_view family) {
    const auto found = m_fonts.find(family);
    if (found == m_fonts.end()) return false;
    // m_default does not own its font, so it is cleared before the font is destroyed.
    if (m_default == found->second.get()) m_default = nullptr;
    m_fonts.erase(found);
    return true;
}

const PathFont* PathFontMap::GetFont(std::string_view family) const {
    const auto found = m_fonts.find(family);
    return found == m_fonts.end() ? m_default : found->second.get();
}

}  // namespace PathLib
