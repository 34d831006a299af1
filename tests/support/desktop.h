#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/files.h"

namespace test {

// A private X display with a window manager, and a user's hands and eyes on it. What cannot be
// done, such as finding a window that never appears, throws and so fails the test.
class Desktop {
public:
    using Window = unsigned long;

    struct Point {
        int x = 0, y = 0;
    };
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Rect&) const = default;
    };
    enum Button { kLeft = 1, kRight = 3 };

    explicit Desktop(int width = 1366, int height = 768);

    // What a program needs to run here: the display, its own home and XDG folders, no session bus.
    const Environment& Variables() const { return m_variables; }
    const std::filesystem::path& Home() const { return m_home.Path(); }
    // Gives this process those variables, for tests that open windows themselves.
    void Enter() const;

    // The visible top-level windows with exactly this title, the oldest first.
    std::vector<Window> Windows(const std::string& title) const;
    // Waits until such a window exists and returns the newest.
    Window WaitForWindow(const std::string& title) const;
    // Waits until a menu has popped up, and returns it.
    Window WaitForMenu() const;
    void WaitUntilGone(Window window) const;
    bool IsVisible(Window window) const;
    bool IsMaximized(Window window) const;
    // The window's inside, in screen coordinates.
    Rect Geometry(Window window) const;
    // Raises the window and waits until it has the keyboard.
    void Activate(Window window) const;
    Window WaitAndActivate(const std::string& title) const;
    // Gives the window the keyboard, presses the keys, and waits until it has gone.
    void Dismiss(Window window, const std::string& keys) const;

    // Keys by their X names, such as "Return" or "ctrl+F5".
    void Key(const std::string& keys) const;
    void Type(const std::string& text) const;
    void MovePointer(Point to) const;
    void Press(Button button = kLeft) const;
    void Release(Button button = kLeft) const;
    void Click(Point at, Button button = kLeft) const;
    void Drag(Point from, Point to) const;

    // Writes the whole screen as a PNG file.
    void Screenshot(const std::filesystem::path& file) const;

private:
    std::string Ask(const std::vector<std::string>& command) const;
    void Do(const std::vector<std::string>& command) const;

    TempFolder m_home;
    Environment m_variables;
    std::optional<ChildProcess> m_server;
    std::optional<ChildProcess> m_windowManager;
};

}  // namespace test
