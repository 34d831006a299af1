// What the parts of an .xlsx file would have the engine hold. A small file can ask for more memory
// than there is: the engine keeps some 200 bytes for each cell, and a text several times over.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform::engine {

class XlsxHoldings {
public:
    // Counts one part, read as XML markup without parsing it. False once the parts so far hold more
    // than a sheet should.
    bool Add(std::string_view part);

private:
    std::uint64_t m_cells = 0;
};

}  // namespace platform::engine
