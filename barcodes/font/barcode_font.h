#pragma once

#include <optional>
#include <string_view>

#include "paths/layout/glyph_layout.h"

// The font of the human-readable line. It is part of the program, so it looks the same on every machine and
// needs no lock. It covers printable ASCII; other characters are left out of a text.

// The height of a line in font units. The baseline lies at 1000.
constexpr double kBarcodeFontEm = 1320;

std::optional<PathLib::Glyph> BarcodeFontGlyph(char32_t codePoint);

// Both append a UTF-8 text whose lines are `size` high. False when it is empty or malformed.
bool BarcodeFontTextToPath(std::string_view text, double x, double y, PathLib::PathData& path, double size);
bool BarcodeFontLayoutText(const PathLib::TextLayoutOptions& options, const PathLib::Rect& box,
                           std::string_view text, PathLib::PathData& path, double size);
