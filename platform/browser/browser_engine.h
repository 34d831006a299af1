#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/browser/browser_client.h"

namespace platform {

struct BrowserSettings {
    std::filesystem::path cacheFolder;
    // Everything that pages store for keeps: local storage and databases.
    std::filesystem::path storageFolder;
    // Every library in this folder is loaded into each page process.
    std::filesystem::path moduleFolder;
    // Handed to CreatePageProcessHandler there.
    std::vector<ProcessMessage::Value> moduleArguments;
    std::string locale;
    std::string productName;
    std::string productVersion;
};

// Sets the environment that the engine needs. Call it before the first window and the first thread.
void PrepareBrowserEnvironment();

// The browser engine in the main process, with one view to embed. Windows that pages open and the
// developer tools are its own business.
class BrowserEngine {
public:
    // The client must outlive the engine.
    BrowserEngine(const BrowserSettings& settings, BrowserClient& client);
    ~BrowserEngine();

    Browser MainBrowser() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace platform
