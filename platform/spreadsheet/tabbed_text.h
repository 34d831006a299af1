// Cells as spreadsheets put them on the clipboard: tabs between cells, a line for each row, and
// quotation marks around a cell that holds a tab or a line break.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

void AppendTabbedCell(std::string& text, std::string_view cell);
std::vector<std::vector<std::string>> ParseTabbedText(std::string_view text);

}  // namespace platform
