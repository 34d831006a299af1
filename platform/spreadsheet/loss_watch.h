#pragma once

#include "platform/spreadsheet/engine.h"

namespace platform::engine {

// Stands around one load or save. The engine carries on past what it cannot read or write, and only
// warns, as it does about much that is harmless: its words alone tell the two apart.
class LossWatch {
public:
    LossWatch();
    LossWatch(const LossWatch&) = delete;
    ~LossWatch();

    GOIOContext* Context() const { return m_context.get(); }
    bool SawLoss() const;

private:
    Object<GOIOContext> m_context;
    unsigned m_logHandler;
    bool m_loggedLoss = false;
};

}  // namespace platform::engine
