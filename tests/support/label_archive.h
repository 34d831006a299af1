#pragma once

#include <json/value.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/graphics/bitmap.h"

namespace test {

// Throws when `text` is not JSON.
Json::Value JsonOf(std::string_view text);

// The "paper" of a label document, which holds the whole label. Lengths are in 0.01 mm, so at 2540 dpi they
// are also pixels. `elements` is a JSON array.
Json::Value MakePaper(int width, int height, int dpi, std::string_view elements = "[]");

// The bytes of a ".kdwx" file. The `pictures` are picture files, numbered from 1; "images" is set to their
// count unless the paper has it.
platform::Bytes MakeLabelArchive(Json::Value paper, const std::vector<platform::Bytes>& pictures = {});

// A PNG file of opaque pixels, given row by row.
platform::Bytes MakePng(int width, const std::vector<platform::Pixel>& pixels);

}  // namespace test
