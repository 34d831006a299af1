#include "shell/app/tessaly_app.h"
#include "shell/library/disk.h"
#include "shell/windows/main_window.h"
#include "shell/windows/message_box.h"

namespace {

// Beyond what a closing copy may take: the sheet that it still prints (at most 30 s to draw, and the
// spooler's answers) and the browser's processes (at most 10 s).
constexpr std::chrono::seconds kClosingPatience{60};

}  // namespace

void CTessalyApp::InitInstance(std::span<char* const> parameters) {
    switch (m_instance.Take(kClosingPatience)) {
        case Instance::Start::kTaken: break;
        case Instance::Start::kRunning: return ShowMessage(u"应用程序已经运行!");
        case Instance::Start::kClosing: return ShowMessage(u"应用程序仍在关闭，请稍后再试！");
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
