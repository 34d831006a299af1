#include "shell/app/tessaly_app.h"
#include "shell/library/disk.h"
#include "shell/windows/main_window.h"
#include "shell/windows/message_box.h"

void CTessalyApp::InitInstance(std::span<char* const> parameters) {
    m_instanceLock.emplace("Tessaly5");
    if (m_instanceLock->IsHeldElsewhere()) {
        ShowMessage(u"应用程序已经运行!");
        return;
    }
    m_library.RemoveAbandonedTemporaries();
    m_settings = ReadSettings(m_szAppFolder / "Tessaly.ini");
    for (const char* parameter : parameters) m_cmdInfo.ParseParam(parameter);
    PublishResources();

    CTessalyDlg(*this).DoModal();
}

void CTessalyApp::ExitInstance() {
    m_printWorkers.Wait();
    if (m_clearCacheOnExit) ClearCacheFolder(m_szCacheFolder);
}

void CTessalyApp::PublishResources() {
    const auto library = ResourceModule::Load(m_szAppFolder / "TessalyRes.so");
    if (!library) {
        ShowMessage(u"Resource load failed.");
        return;
    }
    m_fonts.PublishAll(*library);
    m_webFiles.AddAll(*library);
}
