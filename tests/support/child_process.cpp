/*
 * Starts programs with fork and exec, each leading a process group whose id is the program's own,
 * and ends that group with the object. IsRunning is the one place that collects the exit code;
 * Wait polls it, and Signal asks it first. RunCommand builds on this to run a command to its end
 * and return what it wrote.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <system_error>

namespace test {
namespace {

std::vector<std::string> Variables(const Environment& changes) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // Changed names are left out here and added below unless empty, so {"PATH", ""} removes
        // PATH and no name appears twice.
        if (!changes.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) variables.push_back(name + "=" + value);
    }
    return variables;
}

// The pointers refer into `texts`, which has to outlive them unchanged. The null at the end is how
// exec finds the end of the list.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Environment& environment,
                           const std::filesystem::path& log) {
    // Prepared before the fork, because a child of a program with several threads should not
    // allocate memory: another thread may have held the lock.
    const std::vector<std::string> variables = Variables(environment);
    const std::vector<char*> argv = Pointers(command);
    const std::vector<char*> envp = Pointers(variables);

    m_id = fork();
    if (m_id < 0) throw std::system_error(errno, std::generic_category(), "fork");
    setpgid(m_id, m_id);  // on both sides of the fork, so that neither has to wait for the other
    if (m_id > 0) return;

    // The signal follows the thread that forked, so a program started on a short-lived thread ends
    // with that thread.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (!log.empty()) {
        const int file = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
    }
    // The program is looked up in the test's own PATH, not in the one handed over in envp.
    execvpe(argv[0], argv.data(), envp.data());
    // Reached only if exec failed; 127 is what shells report too. _exit leaves the parent's
    // buffered output and exit handlers alone.
    _exit(127);
}

ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    Wait(std::chrono::seconds(5));
    // The negative id reaches the whole group, so children that outlived the program end too; the
    // last Wait then collects the program if it ignored SIGTERM.
    kill(-m_id, SIGKILL);
    Wait();
}

bool ChildProcess::IsRunning() {
    int status = 0;
    // An exit code can be collected only once, so it is kept and waitpid is not called again. A
    // program ended by SIGKILL gives 128 + 9 = 137.
    if (!m_exitCode && waitpid(m_id, &status, WNOHANG) == m_id) {
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !m_exitCode;
}

bool ChildProcess::HasLivingGroup() const {
    // kill() would count the dead too, in a container that has nobody to collect them.
    return RunCommand({"pgrep", "--runstates", "D,R,S", "--pgroup", std::to_string(m_id)}).exitCode == 0;
}

void ChildProcess::Signal(int signal) {
    // Once collected, the id may belong to another process, so no signal is sent then.
    if (IsRunning()) kill(m_id, signal);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) {
    WaitUntil([this] { return !IsRunning(); }, limit);
    return m_exitCode;
}

CommandResult RunCommand(const std::vector<std::string>& command, const Environment& environment) {
    // The output goes to memory, not to a pipe, so a command that writes a lot does not block
    // while nobody reads.
    const int memory = memfd_create("output", MFD_CLOEXEC);
    const std::string log = "/proc/self/fd/" + std::to_string(memory);
    // The temporary object is destroyed at the end of this statement, so the whole group has ended
    // before the output is read. The code is -1 if the command was still running when the patience
    // ran out.
    const int exitCode = ChildProcess(command, environment, log).Wait().value_or(-1);
    // Opening the path anew gives a read position of its own, at the start, and a descriptor that
    // the close below does not affect.
    std::ifstream output(log, std::ios::binary);
    close(memory);
    return {exitCode, {std::istreambuf_iterator<char>(output), {}}};
}

}  // namespace test
