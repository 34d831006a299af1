#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/harness/page.h"
#include "tests/support/desktop.h"
#include "tests/support/http_server.h"

namespace test {

// A fresh installation of the program, on a desktop of its own:
//
//     test::Program program;
//     program.Start(program.TestPage());  // or Start() for the designer
//     program.Evaluate("JSON.parse(QZD_GetClasses()).ret");
//
// When the test has failed, what the program wrote is printed.
class Program {
public:
    explicit Program(int screenWidth = 1366, int screenHeight = 768);
    ~Program();

    // Its path has a space and Chinese characters.
    const std::filesystem::path& Folder() const { return m_folder; }
    const Desktop& Screen() const { return m_desktop; }
    // May be changed before a start. At first it names no print server that exists.
    Environment& Variables() { return m_variables; }
    // An empty page on a loopback server, which answers every path with it.
    std::string TestPage(const std::string& path = "/") const { return m_server.Url(path); }
    const HttpServer& TestServer() const { return m_server; }

    // Installs again over what is there.
    void Install() const;

    // Returns when the splash has gone, the main window has the keyboard, and the page has loaded.
    void Start(const std::string& address = "");
    // The two halves of Start. Page script runs as soon as the first has returned.
    void Launch(const std::string& address = "");
    void WaitForMainWindow();

    ChildProcess& Process() { return *m_process; }
    // Leaves the process to end by itself: the next launch may then come while it still runs.
    std::unique_ptr<ChildProcess> LetGo() { return std::move(m_process); }
    Desktop::Window MainWindow() const { return m_mainWindow; }
    // The newest, or 0.
    pid_t PageProcess() const;
    // Returns when another process has taken its place.
    void KillPageProcess();
    // The newest message box, once there is one.
    Desktop::Window WaitForMessageBox() const;
    void AnswerMessageBox(const std::string& keys, const std::string& screenshot) const;
    // By the page's close command. Throws unless the program ends well, and its browser's processes with it.
    void Quit();

    // As in Page.
    Json::Value Evaluate(const std::string& expression) { return m_page->Evaluate(expression); }
    Json::Value Run(const std::string& statements) { return m_page->Run(statements); }
    void Trigger(const std::string& statements) { m_page->Trigger(statements); }
    void WaitFor(const std::string& expression) { m_page->WaitFor(expression); }
    void CollectGarbage() { m_page->CollectGarbage(); }

    // Writes `name`.png into the folder that $TESSALY_PICTURES names, if it is set.
    void KeepScreenshot(const std::string& name) const;

private:
    Desktop m_desktop;
    HttpServer m_server;
    std::filesystem::path m_folder;
    Environment m_variables;
    std::unique_ptr<ChildProcess> m_process;
    std::optional<Page> m_page;
    Desktop::Window m_mainWindow = 0;
};

}  // namespace test
