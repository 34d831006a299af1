/*
 * Starts child processes, and sees to it that each is waited for, so that none stays behind as a
 * zombie. A Process owns one child through its id, and 0 means that it owns none. Moving hands the
 * id on, and Wait gives it up, so a child is collected by one owner only. A child still running
 * when its owner goes is left to a detached thread.
 */
#include "platform/process/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/base/handle.h"

namespace platform {
namespace {

// A signal handled in this thread can interrupt the wait, which is then taken up again. A child
// ended by a signal has no exit code.
std::optional<int> WaitForExit(pid_t id) {
    int status = 0;
    while (waitpid(id, &status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

// What the toolkits ignore or block here would otherwise stay so in the child.
void ResetSignals(posix_spawnattr_t& attributes) {
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

}  // namespace

std::optional<Process> Process::Start(const std::vector<std::string>& command, Output output) {
    if (command.empty()) return std::nullopt;
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        if (argument.find('\0') != std::string::npos) return std::nullopt;
        // These pointers lead into `command`, which outlives the call to posix_spawnp. The cast
        // only meets its signature.
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    const Handle<posix_spawnattr_t, posix_spawnattr_destroy> attributesOwner(&attributes);
    ResetSignals(attributes);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const Handle<posix_spawn_file_actions_t, posix_spawn_file_actions_destroy> filesOwner(&files);
    // The actions run in the child in the order they are added. Everything above standard error is
    // closed first, then output goes to /dev/null, and errors follow it there.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    if (output == Output::Discarded) {
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    }

    pid_t id = 0;
    if (posix_spawnp(&id, arguments[0], &files, &attributes, arguments.data(), environ) != 0)
        return std::nullopt;
    return Process(id);
}

Process::Process(Process&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}

// The child held until now moves into `other`, whose destructor deals with it on return.
Process& Process::operator=(Process other) noexcept {
    std::swap(m_id, other.m_id);
    return *this;
}

Process::~Process() {
    // Without blocking, waitpid returns 0 only for a child that still runs. One that has ended is
    // collected right here.
    if (m_id == 0 || waitpid(m_id, nullptr, WNOHANG) != 0) return;
    try {
        std::thread(WaitForExit, m_id).detach();
    } catch (const std::system_error&) {
        // The child then keeps its entry in the process table until this program ends.
    }
}

void Process::Terminate() {
    if (m_id != 0) kill(m_id, SIGTERM);
}

std::optional<int> Process::Wait() {
    // The id is cleared before the wait, so neither a second call nor the destructor can wait for
    // a number that may by then be another process's.
    return m_id == 0 ? std::nullopt : WaitForExit(std::exchange(m_id, 0));
}

}  // namespace platform
