// The rows that each print button chooses, as the reply to the host: a JSON array with an object
// for each row, whose keys are the header cells and whose values are the row's display texts.
#pragma once

#include <string>

#include "platform/spreadsheet/workbook.h"
#include "quickprint/rows/selection.h"

namespace quickprint {

enum class RowChoice {
    One,       // the top row of the selection
    All,       // from under the header to the first blank row
    Selected,  // the top row of each selected area
    Range,     // from the top of the selection to its bottom
};

std::string QuickPrintRows(const platform::Workbook& workbook, RowChoice choice, const Selection& selection);

}  // namespace quickprint
