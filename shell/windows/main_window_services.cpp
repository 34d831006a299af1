// The main window's dealings with what lies outside the program: printers, the print service, updates.
#include "shell/app/module_version.h"
#include "shell/windows/download_dialog.h"
#include "shell/windows/main_window.h"
#include "shell/windows/message_box.h"
#include "shell/windows/printer_page.h"

// Nobody has asked for either, so neither reports a failure.
void CTessalyDlg::StartServices() {
    m_app.StartPrintService();
    try {
        // jthread passes its own stop token as the last argument of the bound method, which is how
        // CheckUpdateThread comes by one. The constructor throws system_error when no thread can
        // be started.
        m_updateCheck = std::jthread(std::bind_front(&CTessalyDlg::CheckUpdateThread, this));
    } catch (const std::system_error&) {
        // The next start will check.
    }
}

void CTessalyDlg::CheckUpdateThread(std::stop_token stop) {
    // Runs on the thread in m_updateCheck, so the result goes through PostToWindow and no window
    // is touched here.
    PostToWindow(*this, CheckForUpdate(m_app.Service(), GetModuleVersion().Numbers(), std::move(stop)));
}

void CTessalyDlg::OnUpdateChecked(const UpdateCheck& check) {
    MessageBoxes user(this);
    if (OfferUpdate(check, m_app.m_szAppFolder, user)) Close();
}

void CTessalyDlg::OnPrintSetting(const PrintSettingRequest&) {
    // Made on the first request and kept. Later requests show the same page with the list it last
    // read, since Show does not read the printers again.
    if (!m_printerPage) m_printerPage = new CPrinterPage(this, m_app.m_szIniFile);
    m_printerPage->CentreOnParent();
    m_printerPage->Show();
    m_printerPage->Raise();
}

void CTessalyDlg::OnStartPrintService(const StartPrintServiceRequest& request) {
    const BridgeResult result = m_app.StartPrintService(request.arguments);
    if (result.ret == 0) return;
    // The closure holds its own copy of result, so it can outlast this call.
    m_dialogs.Show(platform::ToUtf8(result.msg), [=, this] { ShowMessage(result.msg, this); });
}

void CTessalyDlg::OnInstallPrintService(const InstallPrintServiceRequest& request) {
    const Settings& settings = m_app.m_settings;
    const ServiceInstaller installer(m_app.m_szFilesFolder, settings.downloadHost, settings.trustedCaFile);
    const auto download = [&] { return CDownloadDlg(this, installer).ShowModal() == wxID_OK; };
    MessageBoxes user(this);
    // The start goes through the handler above, so its failure is reported the same way.
    if (installer.Install(download, user)) OnStartPrintService({request.arguments});
}
