#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vorlen {

// The processor time that all the Lua scripts of one sheet or thumbnail share. A limit for each run would not
// be enough: a sheet has up to 10,000 cells, and a label any number of scripts.
class ScriptBudget {
public:
    using Duration = std::chrono::nanoseconds;

    // Unless `script` has no time left, calls `run` with its allowance. `run` says whether it kept its
    // bounds.
    void Spend(std::string_view script, const std::function<bool(Duration)>& run);

    bool IsUsedUp() const;

private:
    Duration m_spent{};
    std::map<std::string, int, std::less<>> m_offences;
};

}  // namespace vorlen
