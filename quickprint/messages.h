// What the tool tells the user, and the fence that keeps its errors out of the host's event loop.
#pragma once

#include <wx/window.h>

#include <functional>

#include "platform/spreadsheet/workbook.h"
#include "platform/window/wx_text.h"

namespace quickprint {

void ShowMessage(wxWindow* parent, const wxString& text);
void ShowError(wxWindow* parent, const wxString& text);
bool Confirm(wxWindow* parent, const wxString& question);

// True for Done; anything else is shown in an error box.
bool Report(wxWindow* parent, platform::WorkbookResult result);

// Runs a handler's work. An exception becomes an error box, and the window stays open.
void Guarded(wxWindow* parent, const std::function<void()>& work);

}  // namespace quickprint
