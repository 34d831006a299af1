#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/browser/process_message.h"

struct _GtkWidget;
struct _WebKitWebView;

namespace platform {

// A reference to one browser view. It may be copied freely and may outlive the view, after which
// it does nothing.
class Browser {
public:
    Browser() = default;
    explicit Browser(_WebKitWebView* view);

    // The widget to place in a window.
    _GtkWidget* Widget() const;

    void Load(const std::string& address) const;
    // Shows `html` in place of the page at `address`; a reload tries the address again.
    void LoadStandIn(const std::string& html, const std::string& address) const;
    std::string Address() const;
    // The number that the page process knows the view by; 0 once it is gone.
    std::uint64_t Id() const;
    void Reload() const;
    void ReloadIgnoreCache() const;
    void ShowDevTools() const;

    // Sends to the view's page process. The only method that any thread may call.
    void SendProcessMessage(ProcessMessage message) const;

private:
    struct Link;
    _WebKitWebView* View() const;

    std::shared_ptr<Link> m_link;
};

}  // namespace platform
