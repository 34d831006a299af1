#pragma once

#include <map>
#include <string>

#include "tests/e2e/harness/program.h"

namespace test {

struct Usage {
    long kilobytes = 0;
    long files = 0;
    long threads = 0;
};

// Of each of the program's processes, by name, printed as it is measured.
std::map<std::string, Usage> Measure(Program& program);

// The same once the page's script has no garbage and the browser has let go of what it lets go of after a
// while.
std::map<std::string, Usage> MeasureSettled(Program& program);

}  // namespace test
