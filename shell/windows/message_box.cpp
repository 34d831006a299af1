#include "shell/windows/message_box.h"

#include <wx/msgdlg.h>

#include "shell/windows/wx_text.h"

void ShowMessage(std::u16string_view text, wxWindow* parent) {
    wxMessageDialog box(parent, ToWx(text), kProductName, wxOK | wxICON_NONE);
    box.SetOKLabel(ToWx(u"确定"));
    box.ShowModal();
}
