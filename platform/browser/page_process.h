#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/browser/process_message.h"
#include "platform/browser/script.h"

namespace platform {

// One document's script context in one frame.
struct ScriptContext {
    std::uint64_t id = 0;
    std::uint64_t browserId = 0;
    bool operator==(const ScriptContext&) const = default;
};

// The program's side of a page process. Everything is called on that process's main thread.
class PageProcessHandler {
public:
    virtual ~PageProcessHandler() = default;

    // Before any script of the document has run. The origin is written as by OriginOf.
    virtual void OnContextCreated(const ScriptContext& context, const std::string& origin,
                                  const ScriptGlobal& global) = 0;
    virtual void OnContextReleased(const ScriptContext& context) = 0;
    virtual bool OnProcessMessageReceived(std::uint64_t browserId, const ProcessMessage& message) = 0;
    // True takes an https request off the network and to BrowserClient::OnResourceRequest.
    virtual bool IsIntercepted(const std::string& method, const std::string& address) const = 0;
};

// The module that the page processes load defines this. The values are those of
// BrowserSettings::moduleArguments.
std::unique_ptr<PageProcessHandler> CreatePageProcessHandler(const ProcessMessage& arguments);

// False when that browser is gone.
bool SendToMainProcess(std::uint64_t browserId, const ProcessMessage& message);

}  // namespace platform
