/*
 * Declares the page process's handler, which offers the bridge functions to new script contexts,
 * keeps their waiting callbacks and matches the main process's answers to them.
 */
#pragma once

#include "platform/browser/page_process.h"
#include "shell/app/tessaly_app.h"
#include "shell/bridge/bridge_functions.h"
#include "shell/bridge/page_setup.h"
#include "shell/bridge/pending_callbacks.h"

// The page's end of the bridge, one in each page process. Its other end is SimpleHandler.
class SimpleApp : public platform::PageProcessHandler {
public:
    explicit SimpleApp(PageSetup setup) : m_setup(std::move(setup)), m_app(m_setup.programFolder) {}

    void OnContextCreated(const platform::ScriptContext& context, const std::string& origin,
                          const platform::ScriptGlobal& global) override;
    // Drops the callbacks of a context that is going away, so a late answer finds none to call.
    void OnContextReleased(const platform::ScriptContext& context) override { m_pending.Release(context); }
    bool OnProcessMessageReceived(std::uint64_t browserId, const platform::ProcessMessage& answer) override;
    bool IsIntercepted(const std::string& method, const std::string& address) const override {
        return m_setup.Intercepts(method, address);
    }

private:
    std::string Execute(const BridgeFunction& function, const platform::ScriptContext& context,
                        std::span<const platform::ScriptValue> arguments);

    // Stays above m_app, whose constructor reads the program folder from it: members are built in
    // the order of declaration.
    const PageSetup m_setup;
    const CTessalyApp m_app;
    PendingCallbacks m_pending;
};
