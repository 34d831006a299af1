/*
 * Builds the program's modal message and question boxes on wxMessageDialog, with Chinese button
 * labels in place of the toolkit's own.
 */
#include "shell/windows/message_box.h"

#include <wx/msgdlg.h>

#include "platform/window/wx_text.h"

void ShowMessage(std::u16string_view text, wxWindow* parent) {
    wxMessageDialog box(parent, ToWx(text), kProductName, wxOK | wxICON_NONE);
    box.SetOKLabel(ToWx(u"确定"));
    box.ShowModal();
}

Prompter::Answer MessageBoxes::Ask(const std::u16string& question, Buttons buttons) {
    const long cancel = buttons == Buttons::YesNoCancel ? wxCANCEL : 0;
    wxMessageDialog box(m_parent, ToWx(question), kProductName, wxYES_NO | cancel | wxICON_NONE);
    box.SetYesNoCancelLabels(ToWx(u"是(&Y)"), ToWx(u"否(&N)"), ToWx(u"取消"));
    switch (box.ShowModal()) {
        case wxID_YES: return Answer::Yes;
        case wxID_NO: return Answer::No;
        // Whatever is neither Yes nor No counts as Cancel, even for a question without that
        // button.
        default: return Answer::Cancel;
    }
}
