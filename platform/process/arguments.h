#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits a command line that was written for a Windows program. Blanks and tabs separate arguments except
// between double quotes, and backslashes are special only before a double quote. Nothing is expanded.
std::vector<std::string> SplitArguments(std::string_view line);

}  // namespace platform
