#include "platform/browser/browser_engine.h"

#include <cstdlib>

#include "platform/browser/engine_parts.h"
#include "platform/browser/glib_support.h"

namespace platform {
namespace {

glib::Object<WebKitWebContext> MakeContext(const BrowserSettings& settings) {
    const glib::Object<WebKitWebsiteDataManager> data(
        webkit_website_data_manager_new("base-cache-directory", settings.cacheFolder.c_str(),
                                        "base-data-directory", settings.storageFolder.c_str(), nullptr));
    glib::Object<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(data.get()));

    const char* languages[] = {settings.locale.c_str(), nullptr};
    webkit_web_context_set_preferred_languages(context.get(), languages);
    webkit_web_context_set_web_extensions_directory(context.get(), settings.moduleFolder.c_str());
    webkit_web_context_set_web_extensions_initialization_user_data(context.get(),
                                                                   glib::Pack(settings.moduleArguments));
    return context;
}

void Configure(WebKitSettings* view, const BrowserSettings& settings) {
    webkit_settings_set_user_agent_with_application_details(view, settings.productName.c_str(),
                                                            settings.productVersion.c_str());
    webkit_settings_set_enable_developer_extras(view, TRUE);
    webkit_settings_set_javascript_can_open_windows_automatically(view, TRUE);
    // A page that comes back from that cache is announced to no one in the page process.
    webkit_settings_set_enable_page_cache(view, FALSE);
    // A label designer has no use for a GPU, and many tills and containers have none.
    webkit_settings_set_hardware_acceleration_policy(view, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

bool HasSessionBus() {
    const glib::String usualSocket(g_build_filename(g_get_user_runtime_dir(), "bus", nullptr));
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") || g_file_test(usualSocket.get(), G_FILE_TEST_EXISTS);
}

}  // namespace

void PrepareBrowserEnvironment() {
    // With the cage on, a page process aborts on an ArrayBuffer over memory that is not its own.
    setenv("GIGACAGE_ENABLED", "0", 1);
    // Without a bus there is no screen reader and no settings service to reach, only warnings to print.
    if (!HasSessionBus()) {
        setenv("NO_AT_BRIDGE", "1", 0);
        setenv("GSETTINGS_BACKEND", "memory", 0);
    }
}

struct BrowserEngine::State {
    void Adopt(WebKitWebView* view);
    GtkWidget* OpenPopup(WebKitWebView* opener);

    BrowserClient& client;
    glib::Object<WebKitWebContext> context;
    glib::Object<WebKitWebView> mainView = {};
    std::vector<Browser> popups = {};
};

void BrowserEngine::State::Adopt(WebKitWebView* view) {
    engine::ReportViewEvents(view, client);
    engine::ServeInterceptedPages(view, client);
    engine::KeepDevToolsInOwnWindow(view);
    glib::Connect(view, "create",
                  [this](WebKitWebView* opener, WebKitNavigationAction*) { return OpenPopup(opener); });
}

GtkWidget* BrowserEngine::State::OpenPopup(WebKitWebView* opener) {
    GtkWidget* view = webkit_web_view_new_with_related_view(opener);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1024, 700);
    gtk_container_add(GTK_CONTAINER(window), view);
    g_object_bind_property(view, "title", window, "title", G_BINDING_DEFAULT);
    glib::Connect(view, "ready-to-show", [window](GtkWidget*) { gtk_widget_show_all(window); });
    glib::Connect(view, "close", [window](GtkWidget*) { gtk_widget_destroy(window); });
    Adopt(WEBKIT_WEB_VIEW(view));
    popups.emplace_back(WEBKIT_WEB_VIEW(view));
    return view;
}

BrowserEngine::BrowserEngine(const BrowserSettings& settings, BrowserClient& client)
    : m_state(std::make_unique<State>(State{client, MakeContext(settings)})) {
    WebKitWebContext* context = m_state->context.get();
    engine::ServeInterceptedRequests(context, client);
    engine::OfferDownloads(context, client);

    auto* view = WEBKIT_WEB_VIEW(g_object_ref_sink(webkit_web_view_new_with_context(context)));
    m_state->mainView.reset(view);
    Configure(webkit_web_view_get_settings(view), settings);
    m_state->Adopt(view);
    glib::Connect(view, "close", [&client](WebKitWebView*) { client.OnClose(); });
}

BrowserEngine::~BrowserEngine() {
    for (const Browser& popup : m_state->popups) {
        if (GtkWidget* view = popup.Widget()) gtk_widget_destroy(gtk_widget_get_toplevel(view));
    }
    gtk_widget_destroy(GTK_WIDGET(m_state->mainView.get()));
    // No loop is left to tell the display that the windows are gone, and the exit may take a while.
    gdk_display_flush(gdk_display_get_default());
    // Local storage is written by a process of the engine, which outlives a program that does not wait, so a
    // quick restart would find the last changes missing.
    m_state.reset();
    engine::WaitForEngineProcesses();
}

Browser BrowserEngine::MainBrowser() const {
    return Browser(m_state->mainView.get());
}

}  // namespace platform
