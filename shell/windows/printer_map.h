#pragma once

#include <wx/dialog.h>

#include <filesystem>
#include <string>

class wxCheckBox;

// One printer's options. OK stores them.
class CPrinterMap : public wxDialog {
public:
    CPrinterMap(wxWindow* parent, std::filesystem::path settingsFile, std::u16string printerName);

private:
    void OnClickedOk(wxCommandEvent&);

    const std::filesystem::path m_settingsFile;
    const std::u16string m_printerName;
    wxCheckBox* m_singleColor = nullptr;
    wxCheckBox* m_autoAdaptive = nullptr;
    // The print service's own option, which is kept but not offered here. It rules out the other two.
    bool m_commandSet = false;
};
