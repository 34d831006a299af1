#pragma once

#include <span>

#include "shell/app/tessaly_app.h"
#include "shell/bridge/pending_callbacks.h"

// One call by the page.
struct BridgeCall {
    const CTessalyApp& app;
    PendingCallbacks& pending;
    platform::ScriptContext context;
    std::span<const platform::ScriptValue> arguments;
};

struct BridgeFunction {
    const char* name;
    std::size_t needs;  // It is served only with at least this many arguments.
    BridgeResult (*serve)(const BridgeCall& call);
};

// Everything that the page can ask of the program.
std::span<const BridgeFunction> BridgeFunctions();
