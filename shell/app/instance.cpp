#include "shell/app/instance.h"

#include <thread>

namespace {

constexpr char kPlace[] = "Tessaly5";
constexpr char kClosing[] = "Tessaly5 closing";

// Against the fraction of a second that a copy takes to close.
constexpr std::chrono::milliseconds kLookAgain{20};

}  // namespace

Instance::Start Instance::Take(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        m_place.emplace(kPlace);
        if (!m_place->IsHeldElsewhere()) return Start::kTaken;
        if (!platform::NamedLock::IsHeld(kClosing)) {
            // That copy has not begun to close, or it has ended since the first look: its closing name goes
            // last.
            m_place.emplace(kPlace);
            return m_place->IsHeldElsewhere() ? Start::kRunning : Start::kTaken;
        }
        if (std::chrono::steady_clock::now() >= deadline) return Start::kClosing;
        std::this_thread::sleep_for(kLookAgain);
    }
}

void Instance::Close() {
    if (!m_closing) m_closing.emplace(kClosing);
}
