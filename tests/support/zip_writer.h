#pragma once

#include <string>
#include <vector>

#include "platform/base/bytes.h"

namespace test {

struct ZipFile {
    std::string name;
    std::string content;
    // The entry holds `content` this many times over, which is how to make a bomb, and `before` and
    // `after` keep it well formed.
    std::uint32_t repeats = 1;
    std::string before = {};
    std::string after = {};
};

platform::Bytes MakeZip(const std::vector<ZipFile>& files);

}  // namespace test
