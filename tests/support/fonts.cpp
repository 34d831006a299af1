#include "tests/support/fonts.h"

#include <stdexcept>

#include "tests/support/files.h"

namespace test {
namespace {

struct LoadedFonts {
    std::string chinese = ReadFile(DEFAULT_FONT);
    std::string latin = ReadFile("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
    PathLib::PathFontMap map;

    LoadedFonts() {
        if (!map.AddFontFromMemory("思源黑体", platform::AsBytes(chinese), true) ||
            !map.AddFontFromMemory("Arial", platform::AsBytes(latin), false)) {
            throw std::runtime_error("the test fonts are missing");
        }
    }
};

}  // namespace

const PathLib::PathFontMap& Fonts() {
    static const LoadedFonts fonts;
    return fonts.map;
}

}  // namespace test
