#include "platform/browser/browser.h"

#include <webkit2/webkit2.h>

#include "platform/browser/glib_support.h"

namespace platform {

struct Browser::Link {
    explicit Link(WebKitWebView* target) { g_weak_ref_init(&view, target); }
    ~Link() { g_weak_ref_clear(&view); }
    GWeakRef view;
};

Browser::Browser(WebKitWebView* view) : m_link(std::make_shared<Link>(view)) {}

// Views end only on the main thread, so the pointer stays good without the reference.
WebKitWebView* Browser::View() const {
    if (!m_link) return nullptr;
    const glib::Object<WebKitWebView> view(WEBKIT_WEB_VIEW(g_weak_ref_get(&m_link->view)));
    return view.get();
}

GtkWidget* Browser::Widget() const {
    return GTK_WIDGET(View());
}

void Browser::Load(const std::string& address) const {
    if (auto* view = View()) webkit_web_view_load_uri(view, address.c_str());
}

void Browser::LoadStandIn(const std::string& html, const std::string& address) const {
    if (auto* view = View()) {
        webkit_web_view_load_alternate_html(view, html.c_str(), address.c_str(), address.c_str());
    }
}

std::string Browser::Address() const {
    auto* view = View();
    return glib::Text(view ? webkit_web_view_get_uri(view) : nullptr);
}

std::uint64_t Browser::Id() const {
    auto* view = View();
    return view ? webkit_web_view_get_page_id(view) : 0;
}

void Browser::Reload() const {
    if (auto* view = View()) webkit_web_view_reload(view);
}

void Browser::ReloadIgnoreCache() const {
    if (auto* view = View()) webkit_web_view_reload_bypass_cache(view);
}

void Browser::ShowDevTools() const {
    if (auto* view = View()) webkit_web_inspector_show(webkit_web_view_get_inspector(view));
}

void Browser::SendProcessMessage(ProcessMessage message) const {
    glib::Post([browser = *this, message = std::move(message)] {
        if (auto* view = browser.View()) {
            webkit_web_view_send_message_to_page(view, glib::Write(message), nullptr, nullptr, nullptr);
        }
    });
}

}  // namespace platform
