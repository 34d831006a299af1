// The tool's window: a row of buttons over a spreadsheet.
#pragma once

#include <wx/dialog.h>

#include <string>

#include "quickprint/rows/print_rows.h"

namespace quickprint {

class SheetView;

class TFrmLabelTool : public wxDialog {
public:
    // `host` gets the chosen rows, and may be null. `dataSource` is the list of field names.
    TFrmLabelTool(wxWindow* host, std::string dataSource);
    ~TFrmLabelTool() override;

private:
    wxWindow* CreateTopPanel();
    void Import();
    void Export();
    void Print(RowChoice choice);
    void SendCopyData(std::string_view text);

    wxWindow* m_host;
    std::string m_dataSource;
    wxString m_folder;  // Where the file dialogs open.
    platform::Workbook m_workbook;
    SheetView* m_view = nullptr;
};

}  // namespace quickprint
