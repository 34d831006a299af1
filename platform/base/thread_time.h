#pragma once

#include <chrono>

namespace platform {

// The processor time that this thread has used. A busy machine does not add to it.
std::chrono::nanoseconds ThreadTime();

class TimeLimit {
public:
    explicit TimeLimit(std::chrono::nanoseconds allowance) : m_end(ThreadTime() + allowance) {}

    bool IsUp() const { return ThreadTime() > m_end; }

private:
    std::chrono::nanoseconds m_end;
};

}  // namespace platform
