#include "tests/support/desktop.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {
namespace {

using std::to_string;

// With no key bindings of its own, the window manager leaves every key but Alt+F4 to the program.
constexpr char kWindowManagerSettings[] = R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><animateIconify>no</animateIconify></theme>
  <resistance><strength>0</strength><screen_edge_strength>0</screen_edge_strength></resistance>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>)";

void Require(bool done, const std::string& what) {
    if (!done) throw std::runtime_error("Waited in vain for " + what);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

int NumberAfter(const std::string& text, const std::string& label) {
    return std::stoi(text.substr(text.find(label) + label.size()));
}

}  // namespace

Desktop::Desktop(int width, int height) {
    m_variables = {{"HOME", Home()},
                   {"XDG_RUNTIME_DIR", Home() / ".runtime"},
                   {"XDG_CONFIG_HOME", Home() / ".config"},
                   {"XDG_CONFIG_DIRS", Home() / ".config"},
                   {"XDG_CACHE_HOME", Home() / ".cache"},
                   {"XDG_DATA_HOME", Home() / ".local/share"},
                   {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                   {"GSETTINGS_BACKEND", "memory"},
                   {"NO_AT_BRIDGE", "1"},
                   {"WAYLAND_DISPLAY", ""},
                   {"LC_ALL", "C.UTF-8"}};
    std::filesystem::create_directory(Home() / ".runtime");
    std::filesystem::permissions(Home() / ".runtime", std::filesystem::perms::owner_all);

    // The server picks a free display and prints its number, perhaps after some warnings.
    const std::filesystem::path log = Home() / ".server.log";
    const std::string screen = to_string(width) + "x" + to_string(height) + "x24";
    m_server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten",
                                              "tcp", "-noreset"},
                     m_variables, log);
    const auto readDisplay = [&] {
        std::ifstream lines(log);
        for (std::string line; std::getline(lines, line) && !lines.eof();) {
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
                m_variables["DISPLAY"] = ":" + line;
            }
        }
        return m_variables.contains("DISPLAY");
    };
    Require(WaitUntil(readDisplay), "Xvfb");

    const std::filesystem::path settings = Home() / ".window-manager.xml";
    const std::filesystem::path ready = Home() / ".window-manager.ready";
    std::ofstream(settings) << kWindowManagerSettings;
    m_windowManager.emplace(std::vector<std::string>{"openbox", "--config-file", settings, "--startup",
                                                     "touch '" + ready.string() + "'"},
                            m_variables, Home() / ".window-manager.log");
    Require(WaitUntil([&] { return std::filesystem::exists(ready); }), "the window manager");
}

void Desktop::Enter() const {
    for (const auto& [name, value] : m_variables) {
        value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
    }
}

std::vector<Desktop::Window> Desktop::Windows(const std::string& title) const {
    std::vector<Window> windows;
    std::istringstream words(Ask({"xprop", "-root", "_NET_CLIENT_LIST"}));
    for (std::string word; words >> word;) {
        if (!word.starts_with("0x")) continue;
        const Window window = std::stoul(word, nullptr, 16);
        if (Ask({"xdotool", "getwindowname", to_string(window)}) == title + "\n" && IsVisible(window)) {
            windows.push_back(window);
        }
    }
    return windows;
}

Desktop::Window Desktop::WaitForWindow(const std::string& title) const {
    std::vector<Window> windows;
    Require(WaitUntil([&] { return !(windows = Windows(title)).empty(); }), "the window " + title);
    return windows.back();
}

// Menus bypass the window manager, so they are found among all the windows.
Desktop::Window Desktop::WaitForMenu() const {
    Window menu = 0;
    const auto find = [&] {
        std::istringstream windows(
            Ask({"xdotool", "search", "--onlyvisible", "--maxdepth", "1", "--class", "."}));
        while (windows >> menu) {
            if (Contains(Ask({"xprop", "-id", to_string(menu), "_NET_WM_WINDOW_TYPE"}), "MENU")) return true;
        }
        return false;
    };
    Require(WaitUntil(find), "a menu");
    return menu;
}

void Desktop::WaitUntilGone(Window window) const {
    Require(WaitUntil([&] { return !IsVisible(window); }), "a window to go");
}

bool Desktop::IsVisible(Window window) const {
    return Contains(Ask({"xwininfo", "-id", to_string(window)}), "IsViewable");
}

bool Desktop::IsMaximized(Window window) const {
    return Contains(Ask({"xprop", "-id", to_string(window), "_NET_WM_STATE"}), "MAXIMIZED");
}

Desktop::Rect Desktop::Geometry(Window window) const {
    const std::string report = Ask({"xwininfo", "-id", to_string(window)});
    if (!Contains(report, "Width:")) throw std::runtime_error(report);
    return {NumberAfter(report, "Absolute upper-left X:"), NumberAfter(report, "Absolute upper-left Y:"),
            NumberAfter(report, "Width:"), NumberAfter(report, "Height:")};
}

void Desktop::Activate(Window window) const {
    Do({"xdotool", "windowactivate", "--sync", to_string(window)});
}

Desktop::Window Desktop::WaitAndActivate(const std::string& title) const {
    const Window window = WaitForWindow(title);
    Activate(window);
    return window;
}

void Desktop::Dismiss(Window window, const std::string& keys) const {
    Activate(window);
    Key(keys);
    WaitUntilGone(window);
}

void Desktop::Key(const std::string& keys) const {
    Do({"xdotool", "key", keys});
}

void Desktop::Type(const std::string& text) const {
    Do({"xdotool", "type", "--", text});
}

void Desktop::MovePointer(Point to) const {
    Do({"xdotool", "mousemove", "--", to_string(to.x), to_string(to.y)});
}

void Desktop::Press(Button button) const {
    Do({"xdotool", "mousedown", to_string(button)});
}

void Desktop::Release(Button button) const {
    Do({"xdotool", "mouseup", to_string(button)});
}

void Desktop::Click(Point at, Button button) const {
    MovePointer(at);
    Do({"xdotool", "click", to_string(button)});
}

void Desktop::Drag(Point from, Point to) const {
    constexpr int kSteps = 5;
    MovePointer(from);
    Press();
    for (int step = 1; step <= kSteps; ++step) {
        MovePointer({from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
    }
    Release();
}

void Desktop::Screenshot(const std::filesystem::path& file) const {
    Do({"import", "-silent", "-window", "root", "png24:" + file.string()});
}

std::string Desktop::Ask(const std::vector<std::string>& command) const {
    return RunCommand(command, m_variables).output;
}

void Desktop::Do(const std::vector<std::string>& command) const {
    const CommandResult result = RunCommand(command, m_variables);
    if (result.exitCode != 0) throw std::runtime_error(command[0] + " failed: " + result.output);
}

}  // namespace test
