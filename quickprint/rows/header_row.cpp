/*
 * Drops brackets and quotation marks, splits at the commas and writes the trimmed names into row
 * 0: `["Name", "Size"]` fills columns 0 and 1, and `[]` writes nothing.
 */
#include "quickprint/rows/header_row.h"

#include <ranges>
#include <string>

#include "quickprint/rows/text.h"

namespace quickprint {

void WriteHeaderRow(platform::Workbook& workbook, std::string_view fieldList) {
    std::string names(fieldList);
    std::erase_if(names, [](char c) { return c == '[' || c == ']' || c == '"'; });
    int column = 0;
    for (const auto name : std::views::split(names, ','))
        workbook.SetText({0, column++}, Trim({name.begin(), name.end()}));
}

}  // namespace quickprint
