#include "shell/windows/about_box.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "platform/window/wx_text.h"
#include "shell/app/module_version.h"
#include "shell/windows/message_box.h"
#include "shell/windows/pictures.h"

CAboutDlg::CAboutDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, ToWx(u"关于 Tessaly")) {
    auto* name = new wxStaticText(this, wxID_ANY, wxString(kProductName) + " " + GetModuleVersion().Text());
    name->SetFont(name->GetFont().Bold().Larger());
    auto* lines = new wxBoxSizer(wxVERTICAL);
    lines->Add(name);
    lines->Add(new wxStaticText(this, wxID_ANY, ToWx(u"标签设计与打印")));

    auto* ok = new wxButton(this, wxID_OK, ToWx(u"确定"));
    ok->SetDefault();

    const wxSizerFlags spaced = wxSizerFlags().CentreVertical().TripleBorder();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY, LoadPicture(Picture::Icon, {48, 48})), spaced);
    row->Add(lines, wxSizerFlags().CentreVertical().TripleBorder(wxRIGHT));
    row->Add(ok, spaced);
    SetSizerAndFit(row);
    CentreOnParent();
}
