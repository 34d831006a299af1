#include "label/data/script_budget.h"

#include <algorithm>

#include "platform/base/thread_time.h"

namespace vorlen {
namespace {

using namespace std::chrono_literals;

// A script that formats a value needs some tens of microseconds.
constexpr ScriptBudget::Duration kMaxRunTime = 250ms;
constexpr ScriptBudget::Duration kMaxTotalTime = 2500ms;

// One odd record does not stop a script, but a runaway script does not use up the time of the others.
constexpr int kMaxOffences = 3;

}  // namespace

void ScriptBudget::Spend(std::string_view script, const std::function<bool(Duration)>& run) {
    if (IsUsedUp()) return;
    const Duration start = platform::ThreadTime();  // even looking up a script of megabytes takes time
    const auto offender = m_offences.find(script);
    const bool barred = offender != m_offences.end() && offender->second >= kMaxOffences;
    if (!barred && !run(std::min(kMaxRunTime, kMaxTotalTime - m_spent))) ++m_offences[std::string(script)];
    m_spent += platform::ThreadTime() - start;
}

bool ScriptBudget::IsUsedUp() const {
    return m_spent >= kMaxTotalTime;
}

}  // namespace vorlen
