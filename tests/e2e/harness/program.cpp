/*
 * Installs the program below the home of a desktop of its own, runs it there, and reaches it
 * through its windows and its inspector. Launch makes the process and the page object, so whatever
 * uses either must come after it; Start adds the wait for the main window, whose handle then tells
 * it from message boxes. Quit ends the program from its page and checks that its browser processes
 * went too.
 */
#include "tests/e2e/harness/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace test {
namespace {

constexpr char kTitle[] = "Tessaly";  // Of the main window and of message boxes.
constexpr int kInspectorPort = 9222;

std::vector<pid_t> BrowserProcessesOf(pid_t program) {
    std::istringstream found(RunCommand({"pgrep", "--parent", std::to_string(program), "^WebKit"}).output);
    std::vector<pid_t> processes;
    for (pid_t process = 0; found >> process;) processes.push_back(process);
    return processes;
}

// One that has ended may wait a moment for its new parent to collect it.
bool IsRunning(pid_t process) {
    // The state follows the name, which stands in parentheses and may hold some itself, hence the
    // search from the end. "12 (a) b) Z 1" gives ") Z", a zombie, which counts as ended.
    const std::string stat = ReadFile("/proc/" + std::to_string(process) + "/stat");
    const std::size_t name = stat.rfind(')');
    return name != stat.npos && stat.compare(name, 3, ") Z") != 0;
}

}  // namespace

// The folder and the variables are taken from the desktop, so it must stay declared before them.
Program::Program(int screenWidth, int screenHeight)
    : m_desktop(screenWidth, screenHeight),
      m_server([](const auto&, auto& connection) {
          connection.Reply(200, "<!doctype html><meta charset=utf-8><title>Test page</title><body>",
                           "text/html");
      }),
      m_folder(m_desktop.Home() / "标签 程序"),
      m_variables(m_desktop.Variables()) {
    m_variables["CUPS_SERVER"] = m_desktop.Home() / "no-print-server";
    // Keeps requests to the loopback addresses from going through a proxy.
    m_variables["no_proxy"] = "*";
    Install();
}

// This tree's build, or the one that $TESSALY_BUILD names, so that a benchmark measures another build by the
// same yardstick.
void Program::Install() const {
    const char* other = std::getenv("TESSALY_BUILD");
    const std::string build = other != nullptr && *other != '\0' ? other : BUILD_FOLDER;
    const CommandResult installed = RunCommand({CMAKE_PROGRAM, "--install", build, "--prefix", m_folder});
    if (installed.exitCode != 0) throw std::runtime_error(installed.output);
}

Program::~Program() {
    // An exception that is just unwinding the test is not yet a recorded failure, so it is asked
    // for separately.
    if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
    std::cerr << "The program wrote:\n" << ReadFile(m_desktop.Home() / "program.log");
    KeepScreenshot("failure");
}

void Program::Start(const std::string& address) {
    Launch(address);
    WaitForMainWindow();
}

void Program::Launch(const std::string& address) {
    // The port is fixed, so a new address for each launch keeps apart the inspector of a program
    // that LetGo left running.
    const std::string host = RandomLoopbackAddress();
    Environment variables = m_variables;
    variables["WEBKIT_INSPECTOR_HTTP_SERVER"] = host + ":" + std::to_string(kInspectorPort);
    std::vector<std::string> command{m_folder / "Tessaly"};
    if (!address.empty()) command.push_back(address);

    m_process.reset();  // Ended first, or the new one would find it running.
    m_process = std::make_unique<ChildProcess>(command, variables, m_desktop.Home() / "program.log");
    m_page.emplace(host, kInspectorPort);
    // The blank first document is complete too, so the address is checked as well. This first
    // script also waits for the inspector to accept a connection.
    WaitFor("location.href != 'about:blank' && document.readyState == 'complete'");
}

void Program::WaitForMainWindow() {
    m_mainWindow = m_desktop.WaitAndActivate(kTitle);
    // The page learns of its final size later than the window does, and points on the screen are
    // worked out from that size.
    WaitFor("innerWidth == screen.availWidth");
}

pid_t Program::PageProcess() const {
    const std::string parent = std::to_string(m_process->Id());
    // Without a match pgrep prints nothing, and atoi makes that 0.
    return std::atoi(RunCommand({"pgrep", "--newest", "--parent", parent, "WebKitWebP"}).output.c_str());
}

void Program::KillPageProcess() {
    const pid_t victim = PageProcess();
    if (victim == 0) throw std::runtime_error("There is no page process");
    // Dropped so that the next script connects afresh and finds the new process.
    m_page->Disconnect();
    kill(victim, SIGKILL);
    const auto isReplaced = [&] {
        const pid_t newest = PageProcess();
        return newest != 0 && newest != victim;
    };
    if (!WaitUntil(isReplaced)) throw std::runtime_error("No page process takes over");
}

Desktop::Window Program::WaitForMessageBox() const {
    Desktop::Window box = 0;
    // The main window bears the same title, so the search goes on until it yields another window.
    if (!WaitUntil([&] { return (box = m_desktop.WaitForWindow(kTitle)) != m_mainWindow; })) {
        throw std::runtime_error("Waited in vain for a message box");
    }
    return box;
}

void Program::AnswerMessageBox(const std::string& keys, const std::string& screenshot) const {
    const Desktop::Window box = WaitForMessageBox();
    m_desktop.Activate(box);
    // Must come before the answer, which closes the box.
    KeepScreenshot(screenshot);
    m_desktop.Dismiss(box, keys);
}

void Program::Quit() {
    // Listed while the program still runs: once it has ended, its children have another parent and
    // could not be found by it.
    const std::vector<pid_t> browser = BrowserProcessesOf(m_process->Id());
    // Closing may end the page before it can answer, so Run could fail here.
    Trigger("QZD_SysCommand('close')");
    if (m_process->Wait() != 0) throw std::runtime_error("The program does not end well");
    // They write what the pages stored, which the next start must find.
    if (std::ranges::any_of(browser, IsRunning))
        throw std::runtime_error("The program ends before its browser");
}

void Program::KeepScreenshot(const std::string& name) const {
    if (const char* folder = std::getenv("TESSALY_PICTURES")) {
        m_desktop.Screenshot(std::filesystem::path(folder) / (name + ".png"));
    }
}

}  // namespace test
