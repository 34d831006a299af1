#pragma once

#include "paths/fonts/path_font_map.h"

namespace test {

// The program's default font, "思源黑体", and Liberation Sans as "Arial".
const PathLib::PathFontMap& Fonts();

}  // namespace test
