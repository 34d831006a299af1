/*
 * Turns the allowance into an end point on the calling thread's own processor clock, so IsUp()
 * must be asked on the thread that constructed the limit.
 */
#include "label/time_limit.h"

#include <ctime>

namespace vorlen {
namespace {

std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

TimeLimit::TimeLimit(std::chrono::nanoseconds allowance) : m_end(ThreadTime() + allowance) {}

bool TimeLimit::IsUp() const {
    return ThreadTime() > m_end;
}

}  // namespace vorlen
