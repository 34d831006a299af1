/*
 * Shows one printer's stored options as check boxes in a dialog and writes them back on OK. The
 * constructor reads the options first, because the langSet found there decides whether the boxes
 * can be changed. OnClickedOk then stores the states of the boxes together with that kept value,
 * while Cancel writes nothing.
 */
#include "shell/windows/printer_map.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/window/wx_text.h"
#include "shell/printing/printer_options.h"

namespace {

constexpr int kNameWidth = 240;

}  // namespace

CPrinterMap::CPrinterMap(wxWindow* parent, std::filesystem::path settingsFile, std::u16string printerName)
    : wxDialog(parent, wxID_ANY, ToWx(u"打印机设置")),
      m_settingsFile(std::move(settingsFile)),
      m_printerName(std::move(printerName)) {
    const PrinterOptions options = ReadPrinterOptions(m_settingsFile, m_printerName);
    m_commandSet = options.langSet != 0;

    auto* grid = new wxFlexGridSizer(2, wxSize(6, 6));
    const auto addRow = [&](std::u16string_view caption, wxWindow* control) {
        grid->Add(new wxStaticText(this, wxID_ANY, ToWx(caption)), wxSizerFlags().CentreVertical());
        grid->Add(control);
    };
    const auto addOption = [&](std::u16string_view caption, std::u16string_view label, int value) {
        auto* box = new wxCheckBox(this, wxID_ANY, ToWx(label));
        box->SetValue(value != 0);
        // A disabled box still shows its stored state and GetValue still reads it, so OK does not
        // turn it off.
        box->Enable(!m_commandSet);
        addRow(caption, box);
        return box;
    };
    addRow(u"名称：", new wxTextCtrl(this, wxID_ANY, ToWx(m_printerName), wxDefaultPosition, {kNameWidth, -1},
                                     wxTE_READONLY));
    m_singleColor = addOption(u"选项：", u"转为黑白图打印", options.singleColor);
    // The empty caption fills the first column, so that this box stands beneath the other.
    m_autoAdaptive = addOption(u"", u"自适应纸张大小", options.autoAdaptive);

    auto* ok = new wxButton(this, wxID_OK, ToWx(u"确定"));
    ok->SetDefault();
    // The handler does not skip the event, so wxDialog's own handling of OK does not run and
    // OnClickedOk has to end the dialog itself.
    ok->Bind(wxEVT_BUTTON, &CPrinterMap::OnClickedOk, this);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT));
    buttons->Add(new wxButton(this, wxID_CANCEL, ToWx(u"取消")));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, wxSizerFlags().DoubleBorder());
    column->Add(buttons, wxSizerFlags().Right().DoubleBorder());
    SetSizerAndFit(column);
    CentreOnParent();
    // A disabled box could not take the focus.
    if (!m_commandSet) m_singleColor->SetFocus();
}

void CPrinterMap::OnClickedOk(wxCommandEvent&) {
    const PrinterOptions options{.langSet = m_commandSet,
                                 .autoAdaptive = m_autoAdaptive->GetValue(),
                                 .singleColor = m_singleColor->GetValue()};
    // A failed write needs no message: the list is read anew, and shows what is really stored.
    WritePrinterOptions(m_settingsFile, m_printerName, options);
    // This result is what makes the printer page read its list again.
    EndModal(wxID_OK);
}
