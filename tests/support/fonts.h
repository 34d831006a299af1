#pragma once

#include "paths/fonts/path_font_map.h"

namespace test {

// Every glyph is 600 units wide, and a line 1133 high.
constexpr const char* kMonoFontFile = "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf";

// The program's default font, "思源黑体", and Liberation Sans as "Arial".
const PathLib::PathFontMap& Fonts();

}  // namespace test
