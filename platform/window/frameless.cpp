/*
 * Lets a window drawn without a frame still be moved and sized by the window manager.
 * AllowWindowCommands prepares the window once, before it is shown. The two Begin functions first
 * ask PressedPointer for the pointer's position and start a drag from there.
 */
#include "platform/window/frameless.h"

#include <gtk/gtk.h>

#include <optional>

namespace platform {
namespace {

// BeginWindowResize casts WindowEdge straight to GdkWindowEdge, so both enums must keep the same
// order. A reordered edge should stop the build here.
static_assert(static_cast<int>(WindowEdge::TopLeft) == GDK_WINDOW_EDGE_NORTH_WEST &&
              static_cast<int>(WindowEdge::Left) == GDK_WINDOW_EDGE_WEST &&
              static_cast<int>(WindowEdge::BottomRight) == GDK_WINDOW_EDGE_SOUTH_EAST);

// Where on the screen the pointer is, if its left button is down. A drag begun after the release
// would leave the window stuck to the pointer.
std::optional<GdkPoint> PressedPointer(GtkWidget* window) {
    // Null until the widget is realized.
    GdkWindow* surface = gtk_widget_get_window(window);
    if (!surface) return std::nullopt;
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(surface)));
    GdkModifierType buttons{};
    gdk_window_get_device_position(surface, pointer, nullptr, nullptr, &buttons);
    if (!(buttons & GDK_BUTTON1_MASK)) return std::nullopt;
    GdkPoint position{};
    // The drag calls want root coordinates, not ones relative to the window, hence this second
    // query.
    gdk_device_get_position(pointer, nullptr, &position.x, &position.y);
    return position;
}

}  // namespace

void AllowWindowCommands(GtkWidget* window) {
    const auto allow =
        +[](GtkWidget* realized) { gdk_window_set_functions(gtk_widget_get_window(realized), GDK_FUNC_ALL); };
    // The GdkWindow exists from realization on. Connecting after lets this run behind the ordinary
    // handlers, so its functions replace what they set.
    g_signal_connect_after(window, "realize", G_CALLBACK(allow), nullptr);
}

void BeginWindowMove(GtkWidget* window) {
    if (const auto at = PressedPointer(window)) {
        gtk_window_begin_move_drag(GTK_WINDOW(window), GDK_BUTTON_PRIMARY, at->x, at->y, GDK_CURRENT_TIME);
    }
}

void BeginWindowResize(GtkWidget* window, WindowEdge edge) {
    if (const auto at = PressedPointer(window)) {
        gtk_window_begin_resize_drag(GTK_WINDOW(window), static_cast<GdkWindowEdge>(edge), GDK_BUTTON_PRIMARY,
                                     at->x, at->y, GDK_CURRENT_TIME);
    }
}

}  // namespace platform
