#pragma once

struct _GtkWidget;

namespace platform {

// The toolkit forbids a window without a frame to be moved, sized, maximised or closed. This allows it
// again. Call it before the window is first shown.
void AllowWindowCommands(_GtkWidget* window);

enum class WindowEdge { TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight };

// Hands a top-level window without a frame to the window manager, which moves or sizes it until
// the left button is released. Nothing happens when that button is already up.
void BeginWindowMove(_GtkWidget* window);
void BeginWindowResize(_GtkWidget* window, WindowEdge edge);

}  // namespace platform
