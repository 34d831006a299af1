// What the tool tells the user, and the fence that keeps its errors out of the host's event loop.
#pragma once

#include <wx/window.h>

#include <functional>
#include <string_view>

#include "platform/spreadsheet/workbook.h"

namespace quickprint {

inline wxString FromUtf8(std::string_view text) {
    return wxString::FromUTF8(text.data(), text.size());
}

void ShowMessage(wxWindow* parent, const wxString& text);
void ShowError(wxWindow* parent, const wxString& text);
bool Confirm(wxWindow* parent, const wxString& question);

// True for Done; anything else is shown in an error box.
bool Report(wxWindow* parent, platform::WorkbookResult result);

// Runs a handler's work. An exception becomes an error box, and the window stays open.
void Guarded(wxWindow* parent, const std::function<void()>& work);

}  // namespace quickprint
