// The header row that a new sheet gets from the page's list of field names.
#pragma once

#include <string_view>

#include "platform/spreadsheet/workbook.h"

namespace quickprint {

// The list is a JSON array of strings, read without parsing it: a name cannot hold a comma, a
// bracket or a quotation mark.
void WriteHeaderRow(platform::Workbook& workbook, std::string_view fieldList);

}  // namespace quickprint
