/*
 * Gives pages of a trusted origin the bridge functions and carries the main process's answers back
 * to their callbacks. A call enters through Execute, which returns JSON to the page at once; a
 * later answer finds its waiting callback in m_pending by message name and browser.
 */
#include "shell/bridge/simple_app.h"

#include "shell/bridge/font_delivery.h"
#include "shell/bridge/messages.h"

void SimpleApp::OnContextCreated(const platform::ScriptContext& context, const std::string& origin,
                                 const platform::ScriptGlobal& global) {
    // The functions delete labels and start programs, which is no business of an embedded third party.
    if (!m_setup.Trusts(origin)) return;
    for (const BridgeFunction& function : BridgeFunctions()) {
        // Bound to this object and to a copy of the context, so that a later call knows which page
        // asked.
        global.Define(function.name, std::bind_front(&SimpleApp::Execute, this, function, context));
    }
}

std::string SimpleApp::Execute(const BridgeFunction& function, const platform::ScriptContext& context,
                               std::span<const platform::ScriptValue> arguments) {
    if (arguments.size() < function.needs) return BridgeResult::BadArguments().ToJson();
    return function.serve({m_app, m_pending, context, arguments}).ToJson();
}

bool SimpleApp::OnProcessMessageReceived(std::uint64_t browserId, const platform::ProcessMessage& answer) {
    // An answer that no callback waits for, such as one whose page has gone, is left unhandled.
    const auto callback = m_pending.Take(answer.name, browserId);
    if (!callback) return false;

    if (answer.name == message::kGetFontDataResult) {
        DeliverFonts(*callback, answer);
    } else if (!answer.values.empty()) {  // A cancelled dialog's empty answer only ends the wait.
        std::vector<platform::ScriptArgument> arguments;
        for (const platform::ProcessMessage::Value& value : answer.values) {
            std::visit([&](const auto& held) { arguments.emplace_back(held); }, value);
        }
        callback->Call(arguments);
    }
    return true;
}
