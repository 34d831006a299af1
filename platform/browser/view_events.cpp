/*
 * Turns the signals of a WebKitGTK view into calls on a BrowserClient. ReportViewEvents connects
 * the handlers, and the helpers translate between the library's data and the program's own types.
 * Where a signal expects an answer, the handler's result decides whether WebKit goes on with its
 * default.
 */
#include "platform/browser/engine_parts.h"
#include "platform/browser/glib_support.h"
#include "platform/browser/private_scheme.h"

namespace platform::engine {
namespace {

LoadError Describe(const char* address, const GError* error) {
    // These are loads that were stopped rather than ones that failed. The match compares domain
    // and code, since a code alone may recur in another domain.
    const bool aborted = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
                         g_error_matches(error, WEBKIT_POLICY_ERROR,
                                         WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
    // The code comes out negative whatever its sign was: 7 and -7 both give -7.
    return {private_scheme::Leave(glib::Text(address)), glib::Text(error->message), -std::abs(error->code),
            aborted};
}

KeyEvent Describe(const GdkEventKey* event) {
    KeyEvent described{.control = (event->state & GDK_CONTROL_MASK) != 0};
    if (event->keyval == GDK_KEY_F5) described.key = KeyEvent::Key::F5;
    if (event->keyval == GDK_KEY_F12) described.key = KeyEvent::Key::F12;
    return described;
}

void Fill(WebKitContextMenu* menu, const std::vector<MenuItem>& items) {
    webkit_context_menu_remove_all(menu);
    for (const MenuItem& item : items) {
        // The count grows with each append, so names are unique within the menu: item0, item1 and
        // so on.
        const std::string name = "item" + std::to_string(webkit_context_menu_get_n_items(menu));
        const glib::Object<GSimpleAction> action(g_simple_action_new(name.c_str(), nullptr));
        // The item is captured by copy, as the vector is gone by the time the user picks an entry.
        glib::Connect(action.get(), "activate", [item](GAction*, GVariant*) { item.action(); });
        webkit_context_menu_append(menu, webkit_context_menu_item_new_from_gaction(
                                             G_ACTION(action.get()), item.label.c_str(), nullptr));
    }
}

}  // namespace

// The handlers keep a reference to `client`, which must therefore outlive the view's signals.
void ReportViewEvents(WebKitWebView* view, BrowserClient& client) {
    const Browser browser(view);

    glib::Connect(view, "user-message-received",
                  [&client, browser](WebKitWebView*, WebKitUserMessage* message) -> gboolean {
                      return client.OnProcessMessageReceived(browser, glib::Read(message));
                  });
    glib::Connect(view, "load-changed", [&client, browser](WebKitWebView*, WebKitLoadEvent event) {
        // WebKit reports the finish after a failed load too, so OnLoadEnd also follows
        // OnLoadError.
        if (event == WEBKIT_LOAD_FINISHED) client.OnLoadEnd(browser);
    });
    glib::Connect(
        view, "load-failed",
        [&client, browser](WebKitWebView*, WebKitLoadEvent, const char* address, GError* error) -> gboolean {
            client.OnLoadError(browser, Describe(address, error));
            // TRUE keeps WebKit from showing its own error page.
            return TRUE;
        });
    glib::Connect(view, "web-process-terminated",
                  [&client, browser](WebKitWebView*, WebKitWebProcessTerminationReason) {
                      client.OnPageProcessEnded(browser);
                  });
    glib::Connect(view, "context-menu",
                  [&client, browser](WebKitWebView*, WebKitContextMenu* menu, GdkEvent*,
                                     WebKitHitTestResult*) -> gboolean {
                      Fill(menu, client.OnBeforeContextMenu(browser));
                      // FALSE lets WebKit show the menu as just filled.
                      return FALSE;
                  });
    glib::Connect(view, "key-press-event",
                  [&client, browser](WebKitWebView*, GdkEventKey* event) -> gboolean {
                      return client.OnPreKeyEvent(browser, Describe(event));
                  });
}

}  // namespace platform::engine
