#pragma once

#include <wx/dialog.h>

#include <optional>
#include <thread>

#include "shell/service/service_installer.h"

class CProgressCtrlEx;
class wxStaticText;

// Fetches the print service's installer. Run modally, it ends with OK once that is saved.
class CDownloadDlg : public wxDialog {
public:
    CDownloadDlg(wxTopLevelWindow* parent, const ServiceInstaller& installer);

private:
    void StartDownload();
    void DownloadInstallerThread(std::stop_token stop);
    void OnDownloadEnded();
    void OnDownloadDone();
    void OnDownloadFailed();

    const ServiceInstaller& m_installer;
    wxStaticText* m_status;
    CProgressCtrlEx* m_progress;
    std::optional<platform::Bytes> m_package;  // The thread's, until it has been joined.
    // Last, so that it is stopped and joined while the dialog is still whole.
    std::jthread m_download;
};
