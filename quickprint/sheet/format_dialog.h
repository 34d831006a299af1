#pragma once

#include <wx/window.h>

#include <optional>
#include <string>

#include "platform/spreadsheet/workbook.h"

namespace quickprint {

// Offers the usual number formats and a field for any other, tried on `sample` as they change.
std::optional<std::string> AskNumberFormat(wxWindow* parent, const platform::Workbook& workbook,
                                           platform::CellPosition sample);

}  // namespace quickprint
