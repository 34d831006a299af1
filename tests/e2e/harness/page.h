#pragma once

#include <json/json.h>

#include <optional>
#include <string>

#include "tests/e2e/harness/web_socket.h"

namespace test {

// Runs script in whatever page the main window shows. It comes in through the browser's remote inspector, so
// neither the program nor the page knows that it is being tested. What the script throws is thrown here.
class Page {
public:
    Page(std::string host, int port) : m_host(std::move(host)), m_port(port) {}

    // The value of an expression, which may use `await`; a promise is waited for.
    Json::Value Evaluate(const std::string& expression) { return Run("return (" + expression + ");"); }
    // What the body of an async function returns.
    Json::Value Run(const std::string& statements);
    // For statements that end the page or the program, and so can give no answer.
    void Trigger(const std::string& statements);
    // Waits until an expression is truthy, also across a reload.
    void WaitFor(const std::string& expression);
    // Frees whatever the page's script can no longer reach.
    void CollectGarbage();
    // The inspector does not follow a page into a new process: the next call comes in afresh.
    void Disconnect();

private:
    void Connect();
    Json::Value RunInPieces(const std::string& statements);
    int Send(const std::string& method, const Json::Value& parameters);
    Json::Value Call(const std::string& method, const Json::Value& parameters);
    Json::Value NextEvent();

    std::string m_host;
    int m_port;
    std::optional<WebSocket> m_socket;
    std::string m_target;
    int m_lastCall = 0;
};

// A text as a script's string literal.
std::string Quoted(const std::string& text);

}  // namespace test
