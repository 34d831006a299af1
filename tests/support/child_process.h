#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/wait.h"

namespace test {

// Changes to the test's own environment; an empty value removes the variable.
using Environment = std::map<std::string, std::string>;

// A program in a process group of its own. The group ends with this object, and the program also
// ends when the test crashes, so nothing is left behind.
class ChildProcess {
public:
    // Both output streams go to the file `log` when one is named.
    explicit ChildProcess(const std::vector<std::string>& command, const Environment& environment = {},
                          const std::filesystem::path& log = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return m_id; }
    bool IsRunning();
    // Whether anything that it has started still runs.
    bool HasLivingGroup() const;
    void Signal(int signal);

    // The exit code (128 + the signal for a killed program), or nothing when it keeps running.
    std::optional<int> Wait(std::chrono::milliseconds limit = kPatience);

private:
    pid_t m_id;
    std::optional<int> m_exitCode;
};

struct CommandResult {
    int exitCode = -1;
    std::string output;  // both streams
};

// Runs a command to its end.
CommandResult RunCommand(const std::vector<std::string>& command, const Environment& environment = {});

}  // namespace test
