// Cell values as text, where possible as simplified Chinese Excel has them.
#pragma once

#include <string>

#include "platform/spreadsheet/engine.h"

namespace platform::engine {

std::string FormatValue(const GnmValue* value, const GOFormat* format, const Sheet* sheet);
std::string DisplayText(const GnmCell& cell);
std::string EditText(const GnmCell& cell);

// Reads the text as Excel reads what is typed: a formula, a number, a date, or text.
void EnterText(Sheet* sheet, CellPosition position, const std::string& typed);

// A control character, such as the separator of GS1 data, is spelt _x001D_ in an .xlsx file and stands for
// itself in an .xls file. Puts a sheet's texts into the one form or the other; both show the same.
void SpellControlCharacters(Sheet* sheet, bool escaped);

}  // namespace platform::engine
