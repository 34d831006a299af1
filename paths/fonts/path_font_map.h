#pragma once

#include <map>
#include <string>

#include "paths/fonts/path_font.h"

namespace PathLib {

// The fonts by family name. It is filled at start-up and only read afterwards, so it needs no lock.
class PathFontMap {
public:
    // Replaces a font of that family. The bytes are not copied: they must outlive the map.
    bool AddFontFromMemory(std::string_view family, platform::ByteView bytes, bool makeDefault);
    bool RemoveFont(std::string_view family);

    // The default font stands in for an unknown family; null when there is none.
    const PathFont* GetFont(std::string_view family) const;

private:
    std::map<std::string, std::unique_ptr<PathFont>, std::less<>> m_fonts;
    const PathFont* m_default = nullptr;
};

}  // namespace PathLib
