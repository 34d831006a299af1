#pragma once

#include <chrono>
#include <thread>

namespace test {

// Only a failing test ever waits this long, so it can be generous towards a loaded machine.
constexpr std::chrono::seconds kPatience{60};

// Polls until `condition` holds; false when the time runs out first.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds limit = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace test
