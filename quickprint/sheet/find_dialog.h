#pragma once

#include <wx/window.h>

#include <functional>

namespace quickprint {

// Stays open while the user goes from hit to hit. `findNext` looks for `text` and says whether it
// was found.
void ShowFindDialog(wxWindow* parent, wxString& text, const std::function<bool()>& findNext);

}  // namespace quickprint
