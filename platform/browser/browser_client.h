#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/browser/browser.h"
#include "platform/browser/resource.h"

namespace platform {

struct LoadError {
    std::string address;
    std::string text;
    int code = 0;
    bool aborted = false;  // stopped, replaced by another load, or turned into a download
};

struct KeyEvent {
    enum class Key { Other, F5, F12 };
    Key key = Key::Other;
    bool control = false;
};

struct MenuItem {
    std::string label;
    std::function<void()> action;
};

// Ends an intercepted request, from any thread. Without a response it ends as a network error.
using ResourceReply = std::function<void(std::optional<ResourceResponse>)>;

// The program's side of the browser. Everything is called on the main thread.
class BrowserClient {
public:
    virtual ~BrowserClient() = default;

    virtual bool OnProcessMessageReceived(const Browser& browser, const ProcessMessage& message) = 0;
    // A request that the page process has claimed (PageProcessHandler::IsIntercepted).
    virtual void OnResourceRequest(const ResourceRequest& request, const ResourceReply& reply) = 0;

    virtual void OnLoadEnd(const Browser& browser) = 0;
    virtual void OnLoadError(const Browser& browser, const LoadError& error) = 0;
    virtual void OnPageProcessEnded(const Browser& browser) = 0;
    // The embedded page has called window.close().
    virtual void OnClose() = 0;

    // The path that the save dialog proposes.
    virtual std::filesystem::path OnBeforeDownload(const std::string& suggestedName) = 0;
    virtual std::vector<MenuItem> OnBeforeContextMenu(const Browser& browser) = 0;
    // True keeps the key from the page.
    virtual bool OnPreKeyEvent(const Browser& browser, const KeyEvent& event) = 0;
};

}  // namespace platform
