#pragma once

#include <chrono>
#include <optional>

#include "platform/browser/browser_client.h"
#include "shell/app/tessaly_app.h"
#include "shell/provider/resource_provider.h"

class wxEvtHandler;

// The program's answers to the browser in the main process, and this process's end of the bridge.
class SimpleHandler : public platform::BrowserClient {
public:
    using Browser = platform::Browser;
    using Message = platform::ProcessMessage;

    SimpleHandler(CTessalyApp& app, wxEvtHandler& mainWindow);

    // Loads that have ended, well or not.
    int LoadCount() const { return m_loadCount; }

    bool OnProcessMessageReceived(const Browser& browser, const Message& request) override;
    void OnResourceRequest(const platform::ResourceRequest& request,
                           const platform::ResourceReply& reply) override;
    void OnLoadEnd(const Browser&) override { ++m_loadCount; }
    void OnLoadError(const Browser& browser, const platform::LoadError& error) override;
    void OnPageProcessEnded(const Browser& browser) override;
    void OnClose() override;
    std::filesystem::path OnBeforeDownload(const std::string& suggestedName) override;
    std::vector<platform::MenuItem> OnBeforeContextMenu(const Browser& browser) override;
    bool OnPreKeyEvent(const Browser& browser, const platform::KeyEvent& event) override;

private:
    void PrintLabel(const Browser& browser, const Message& request);
    void PrintLabelCloud(const Browser& browser, const Message& request);
    void SaveLabel(const Browser& browser, const Message& request);
    void GetFontData(const Browser& browser, const Message& request);
    void ColorPicker(const Browser& browser, const Message& request);
    void ImportExcel(const Browser& browser, const Message& request);
    void PrintSetting(const Browser& browser, const Message& request);
    void StartPrintService(const Browser& browser, const Message& request);
    void InstallPrintService(const Browser& browser, const Message& request);
    void RunSysCommand(const Browser& browser, const Message& request);

    CTessalyApp& m_app;
    wxEvtHandler& m_mainWindow;
    const RequestDumpResourceProvider m_provider;
    int m_loadCount = 0;
    std::optional<std::chrono::steady_clock::time_point> m_lastRecovery;
};
