#pragma once

#include <wx/dialog.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class wxListView;

// The printers with their options. It is modeless, and closing only hides it.
class CPrinterPage : public wxDialog {
public:
    CPrinterPage(wxWindow* parent, std::filesystem::path settingsFile);

private:
    void RefreshPrinters();
    std::optional<std::string> SelectedPrinter() const;

    void OnClickedRefresh(wxCommandEvent&);
    void OnClickedProperties(wxCommandEvent&);
    void OnClickedSettings(wxCommandEvent&);

    const std::filesystem::path m_settingsFile;
    std::vector<std::string> m_printers;  // One for each row.
    wxListView* m_list;
};
