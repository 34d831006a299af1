/*
 * Lists the printers with their stored options and acts on the selected one. RefreshPrinters fills
 * the list and m_printers in the same order, and SelectedPrinter relies on that order to turn a
 * row back into a name. The properties button opens an address in the browser, while the settings
 * button runs CPrinterMap and has the list read again after OK.
 */
#include "shell/windows/printer_page.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "platform/browser/default_browser.h"
#include "platform/printing/printers.h"
#include "platform/window/wx_text.h"
#include "shell/printing/printer_options.h"
#include "shell/windows/message_box.h"
#include "shell/windows/printer_map.h"

namespace {

constexpr std::pair<std::u16string_view, int> kColumns[] = {
    {u"打印机", 200}, {u"自适应纸张大小", 100}, {u"转为黑白图打印", 100}};
constexpr int kHeadingMargins = 24;
constexpr int kListHeight = 220;

wxString YesOrNo(int option) {
    return ToWx(option == 1 ? u"是" : u"否");
}

}  // namespace

CPrinterPage::CPrinterPage(wxWindow* parent, std::filesystem::path settingsFile)
    : wxDialog(parent, wxID_ANY, ToWx(u"打印设置")),
      m_settingsFile(std::move(settingsFile)),
      m_list(new wxListView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxBORDER_THEME)) {
    // One margin more than the columns need: where no heading outgrows its column, the list is 200
    // + 100 + 100 + 24 = 424 wide.
    int listWidth = kHeadingMargins;
    for (const auto& [heading, leastWidth] : kColumns) {
        // The desktop's font may be larger than these widths allow for.
        const int width = std::max(leastWidth, GetTextExtent(ToWx(heading)).x + kHeadingMargins);
        m_list->AppendColumn(ToWx(heading), wxLIST_FORMAT_LEFT, width);
        listWidth += width;
    }
    // Must precede SetSizerAndFit, which sizes the dialog by the least sizes of its children.
    m_list->SetMinSize({listWidth, kListHeight});

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    const auto addButton = [&](std::u16string_view label, void (CPrinterPage::*onClicked)(wxCommandEvent&)) {
        auto* button = new wxButton(this, wxID_ANY, ToWx(label));
        button->Bind(wxEVT_BUTTON, onClicked, this);
        buttons->Add(button, wxSizerFlags().Expand().Border(wxBOTTOM));
    };
    addButton(u"刷新列表", &CPrinterPage::OnClickedRefresh);
    addButton(u"打印机属性", &CPrinterPage::OnClickedProperties);
    addButton(u"打印机设置", &CPrinterPage::OnClickedSettings);
    buttons->AddStretchSpacer();
    // wxDialog handles wxID_CANCEL by itself, and hides a dialog that is not modal.
    buttons->Add(new wxButton(this, wxID_CANCEL, ToWx(u"关闭")), wxSizerFlags().Expand());

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_list, wxSizerFlags(1).Expand().DoubleBorder());
    row->Add(buttons, wxSizerFlags().Expand().DoubleBorder(wxALL & ~wxLEFT));
    SetSizerAndFit(row);

    RefreshPrinters();
    m_list->SetFocus();
}

void CPrinterPage::RefreshPrinters() {
    // Rows and names are replaced together, or a row number would lead to the wrong name. The
    // selection goes with the old rows.
    m_list->DeleteAllItems();
    m_printers = platform::ListPrinters();
    for (const std::string& printer : m_printers) {
        // Looked up under the same UTF-16 name that CPrinterMap receives for storing.
        const PrinterOptions options = ReadPrinterOptions(m_settingsFile, platform::ToUtf16(printer));
        const long row = m_list->InsertItem(m_list->GetItemCount(), ToWx(printer));
        m_list->SetItem(row, 1, YesOrNo(options.autoAdaptive));
        m_list->SetItem(row, 2, YesOrNo(options.singleColor));
    }
}

std::optional<std::string> CPrinterPage::SelectedPrinter() const {
    // GetFirstSelected gives -1 when no row is selected.
    const long row = m_list->GetFirstSelected();
    return row < 0 ? std::nullopt : std::optional(m_printers.at(row));
}

void CPrinterPage::OnClickedRefresh(wxCommandEvent&) {
    RefreshPrinters();
}

void CPrinterPage::OnClickedProperties(wxCommandEvent&) {
    const auto printer = SelectedPrinter();
    if (!printer) return;
    const auto address = platform::PrinterSettingsAddress(*printer);
    if (!address) return ShowMessage(u"该打印机没有可设置的属性。", this);
    if (!platform::OpenInDefaultBrowser(*address)) {
        // The address is shown so that the user can still open it by hand.
        ShowMessage(u"无法打开打印机属性，请在浏览器中访问：\n" + platform::ToUtf16(*address), this);
    }
}

void CPrinterPage::OnClickedSettings(wxCommandEvent&) {
    const auto printer = SelectedPrinter();
    // Without a selection, && stops before *printer is read. The dialog is a temporary that lives
    // until the condition has been evaluated.
    if (printer && CPrinterMap(this, m_settingsFile, platform::ToUtf16(*printer)).ShowModal() == wxID_OK) {
        RefreshPrinters();
    }
}
