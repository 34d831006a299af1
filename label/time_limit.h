#pragma once

#include <chrono>

namespace vorlen {

// An allowance of this thread's processor time, which a busy machine does not use up.
class TimeLimit {
public:
    explicit TimeLimit(std::chrono::nanoseconds allowance);

    bool IsUp() const;

private:
    std::chrono::nanoseconds m_end;
};

}  // namespace vorlen
