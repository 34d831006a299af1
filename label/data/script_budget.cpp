#include "label/data/script_budget.h"

#include <algorithm>

namespace vorlen {
namespace {

using namespace std::chrono_literals;

// A script that formats a value needs some tens of microseconds.
constexpr ScriptBudget::Duration kMaxRunTime = 250ms;
constexpr ScriptBudget::Duration kMaxTotalTime = 2500ms;

// One odd record does not stop a script, but a runaway script does not use up the time of the others.
constexpr int kMaxOffences = 3;

}  // namespace

ScriptBudget::Duration ScriptBudget::Allowance(std::string_view script) const {
    const auto offender = m_offences.find(script);
    if (offender != m_offences.end() && offender->second >= kMaxOffences) return {};
    return std::min(kMaxRunTime, kMaxTotalTime - m_spent);
}

void ScriptBudget::Charge(std::string_view script, Duration spent, bool brokeBound) {
    m_spent += spent;
    if (brokeBound) ++m_offences[std::string(script)];
}

}  // namespace vorlen
