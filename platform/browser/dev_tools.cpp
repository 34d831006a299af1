#include "platform/browser/engine_parts.h"
#include "platform/browser/glib_support.h"

namespace platform::engine {
namespace {

// Where the inspector keeps its window, which goes when the entry is cleared.
constexpr char kWindowKey[] = "tessaly-window";

GtkWidget* OpenWindow(WebKitWebInspector* inspector) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "DevTools");
    gtk_window_set_default_size(GTK_WINDOW(window), 1000, 650);
    glib::Connect(window, "delete-event", [inspector](GtkWidget*, GdkEvent*) -> gboolean {
        webkit_web_inspector_close(inspector);
        return TRUE;
    });
    g_object_set_data_full(G_OBJECT(inspector), kWindowKey, window,
                           [](gpointer data) { gtk_widget_destroy(GTK_WIDGET(data)); });
    return window;
}

gboolean Present(WebKitWebInspector* inspector) {
    auto* window = GTK_WIDGET(g_object_get_data(G_OBJECT(inspector), kWindowKey));
    if (!window) window = OpenWindow(inspector);
    auto* tools = GTK_WIDGET(webkit_web_inspector_get_web_view(inspector));
    if (!gtk_widget_get_parent(tools)) gtk_container_add(GTK_CONTAINER(window), tools);
    gtk_widget_show_all(window);
    gtk_window_present(GTK_WINDOW(window));
    return TRUE;
}

}  // namespace

void KeepDevToolsInOwnWindow(WebKitWebView* view) {
    WebKitWebInspector* inspector = webkit_web_view_get_inspector(view);
    for (const char* signal : {"attach", "open-window", "bring-to-front"}) {
        glib::Connect(inspector, signal, &Present);
    }
    glib::Connect(inspector, "detach", [](WebKitWebInspector*) -> gboolean { return TRUE; });
    glib::Connect(inspector, "closed", [](WebKitWebInspector* closed) {
        g_object_set_data(G_OBJECT(closed), kWindowKey, nullptr);
    });
}

}  // namespace platform::engine
