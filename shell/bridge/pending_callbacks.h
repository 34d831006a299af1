#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/browser/page_process.h"

// The page's callbacks that wait for an answer from the main process: one for each answer name and browser.
class PendingCallbacks {
public:
    // While one waits, a second is dropped.
    void Insert(const std::string& answer, const platform::ScriptContext& context,
                const platform::ScriptValue& function) {
        m_entries.try_emplace({answer, context.browserId}, Entry{context, function});
    }

    // The entry is gone before the callback runs, so that it can ask again.
    std::optional<platform::ScriptValue> Take(const std::string& answer, std::uint64_t browserId) {
        const auto entry = m_entries.extract({answer, browserId});
        return entry ? std::optional(entry.mapped().function) : std::nullopt;
    }

    void Release(const platform::ScriptContext& context) {
        std::erase_if(m_entries, [&](const auto& entry) { return entry.second.context == context; });
    }

private:
    struct Entry {
        platform::ScriptContext context;
        platform::ScriptValue function;
    };
    std::map<std::pair<std::string, std::uint64_t>, Entry> m_entries;
};
