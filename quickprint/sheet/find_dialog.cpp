/*
 * Runs a small modal search box. The button and the Enter key share one handler, which stores the
 * typed text for the caller and then asks `findNext` for the next hit.
 */
#include "quickprint/sheet/find_dialog.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "quickprint/messages.h"

namespace quickprint {

void ShowFindDialog(wxWindow* parent, wxString& text, const std::function<bool()>& findNext) {
    wxDialog dialog(parent, wxID_ANY, L"查找");
    auto* field =
        new wxTextCtrl(&dialog, wxID_ANY, text, wxDefaultPosition, {220, wxDefaultCoord}, wxTE_PROCESS_ENTER);
    auto* next = new wxButton(&dialog, wxID_ANY, L"查找下一个");
    // Capturing by reference works because ShowModal keeps this function running while the
    // handlers can fire.
    const auto find = [&](wxCommandEvent&) {
        Guarded(&dialog, [&] {
            // `text` is the caller's string. It must be set before findNext, which searches for
            // it, and it still holds the last search after the dialog closes.
            text = field->GetValue();
            if (!text.empty() && !findNext()) ShowMessage(&dialog, L"找不到要查找的内容。");
        });
    };
    next->Bind(wxEVT_BUTTON, find);
    field->Bind(wxEVT_TEXT_ENTER, find);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const auto item = wxSizerFlags().CentreVertical().Border();
    row->Add(new wxStaticText(&dialog, wxID_ANY, L"查找内容"), item);
    row->Add(field, item);
    row->Add(next, item);
    row->Add(new wxButton(&dialog, wxID_CANCEL, L"关闭"), item);
    dialog.SetSizerAndFit(row);

    // Over the window's buttons, where it hides no hit.
    const wxRect window = wxGetTopLevelParent(parent)->GetScreenRect();
    // Needs the size that SetSizerAndFit has just given the dialog.
    dialog.Move(window.GetRight() - dialog.GetSize().x, window.GetTop());
    field->SetFocus();
    field->SelectAll();
    dialog.ShowModal();
}

}  // namespace quickprint
