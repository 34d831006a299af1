#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <thread>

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
    using Handler = void (SimpleHandler::*)(const Browser&, const Message&);
    static Handler HandlerOf(const Message& request);

    void PrintLabel(const Browser& browser, const Message& request);
    void PrintLabelCloud(const Browser& browser, const Message& request);
    void SaveLabel(const Browser& browser, const Message& request);
    void SaveAnswered(const Browser& browser, const BridgeResult& result);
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

    // A save draws its thumbnail on a thread of its own, so that the window goes on showing the page's frames
    // meanwhile. The messages that come in the meantime wait for its answer and are then served in their
    // order, so that no answer overtakes another.
    struct Held {
        Browser browser;
        Message request;
    };
    bool m_saving = false;
    std::deque<Held> m_held;
    std::shared_ptr<SimpleHandler*> m_self = std::make_shared<SimpleHandler*>(this);
    std::jthread m_saver;  // Last, so that it is joined before the rest goes.
};
