#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A child process. It is given an argument vector, so no text ever meets a shell, and it inherits the
// environment, the current folder and the standard streams, but no other open file.
class Process {
public:
    enum class Output { Shared, Discarded };

    // `command[0]` is the program; one without a slash is looked up along $PATH. Nothing when it cannot be
    // started, or when an argument holds a NUL and so could not arrive whole.
    static std::optional<Process> Start(const std::vector<std::string>& command,
                                        Output output = Output::Shared);

    Process(Process&& other) noexcept;
    Process& operator=(Process other) noexcept;
    // The child goes on running.
    ~Process();

    // Asks the child to end, and does not wait for it.
    void Terminate();

    // The exit code, or nothing when the child was killed or has been waited for before.
    std::optional<int> Wait();

private:
    explicit Process(pid_t id) : m_id(id) {}

    // Until the child is waited for, no other process can get its number. Afterwards this is 0.
    pid_t m_id;
};

}  // namespace platform
