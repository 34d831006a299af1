// What the parts of an .xlsx file would have the engine hold. A small file can ask for more memory
// than there is: the engine keeps some 200 bytes for each cell, and a text several times over. A cell
// that it cannot place costs it more, and is lost.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/spreadsheet/workbook.h"

namespace platform::engine {

class XlsxHoldings {
public:
    // Counts one part, read as XML markup without parsing it. TooLarge once the parts so far hold more
    // than a sheet should, Damaged once they hold a cell that the engine would drop, and Done till then.
    WorkbookResult Add(std::string_view part);

private:
    std::uint64_t m_cells = 0;
};

}  // namespace platform::engine
