#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

namespace vorlen {

// The processor time that all the Lua scripts of one sheet or thumbnail share. A limit for each run would not
// be enough: a sheet has up to 10,000 cells, and a label any number of scripts.
class ScriptBudget {
public:
    using Duration = std::chrono::nanoseconds;

    // How long the next run of `script` may take; not positive when it must not start.
    Duration Allowance(std::string_view script) const;

    void Charge(std::string_view script, Duration spent, bool brokeBound);

private:
    Duration m_spent{};
    std::map<std::string, int, std::less<>> m_offences;
};

}  // namespace vorlen
