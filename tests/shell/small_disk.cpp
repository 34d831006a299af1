/*
 * Runs work on a tmpfs of limited size, mounted by a forked child in namespaces of its own, and
 * brings the answer back through a pipe. A failure to mount or an exception in the child also
 * comes back as text, so the caller compares a single string. FillAllBut is meant to be called
 * within such work, since it writes until the disk is full.
 */
#include "tests/shell/small_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <utility>

namespace test {
namespace {

namespace fs = std::filesystem;

// The kernel takes an id map in one write only, so a short write is a failure and is not
// continued.
bool WriteWhole(const char* file, const std::string& text) {
    const int output = open(file, O_WRONLY | O_CLOEXEC);
    const bool written = output >= 0 && write(output, text.data(), text.size()) == ssize_t(text.size());
    if (output >= 0) close(output);
    return written;
}

// Root may make a mount namespace of its own; a plain user first becomes root of a user namespace.
bool EnterNamespacesOfOurOwn() {
    // For user 1000 this is "0 1000 1": id 0 inside stands for 1000 outside, for one id. It has to
    // be read before unshare, after which the unmapped user has another id.
    const std::string user = "0 " + std::to_string(geteuid()) + " 1";
    const std::string group = "0 " + std::to_string(getegid()) + " 1";
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        // The kernel lets a plain user write gid_map only after setgroups has been denied, so this
        // order matters.
        if (!WriteWhole("/proc/self/setgroups", "deny") || !WriteWhole("/proc/self/uid_map", user) ||
            !WriteWhole("/proc/self/gid_map", group)) {
            return false;
        }
    }
    // Mounts may be shared with the parent namespace; making them all private keeps the small disk
    // from appearing there.
    return mount("", "/", "", MS_REC | MS_PRIVATE, nullptr) == 0;
}

std::string AnswerOnASmallDisk(const fs::path& folder, std::size_t size,
                               const std::function<std::string()>& work) {
    const std::string options = "size=" + std::to_string(size);
    if (!EnterNamespacesOfOurOwn() || mount("small", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        return "no small disk could be mounted";
    }
    // An exception that left the child here would unwind into its copy of the parent's test.
    try {
        return work();
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

std::string OnASmallDisk(const fs::path& folder, std::size_t size, const std::function<std::string()>& work) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const std::string answer = AnswerOnASmallDisk(folder, size, work);
        const bool told = write(ends[1], answer.data(), answer.size()) == ssize_t(answer.size());
        std::_Exit(told ? 0 : 1);  // The child must not go on with the parent's tests.
    }
    // As long as the parent held a writing end itself, the loop below would never see the end of
    // the answer.
    close(ends[1]);
    std::string answer;
    char chunk[4096];
    // Reading comes before waitpid: a child whose answer exceeds the pipe's buffer cannot exit
    // until somebody reads it.
    for (ssize_t count; (count = read(ends[0], chunk, sizeof chunk)) > 0;) answer.append(chunk, count);
    close(ends[0]);
    int status = 0;
    // After a failed fork, child is -1, which waitpid would take as any child, so that is tested
    // first.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child failed: " + answer;
    }
    return answer;
}

void FillAllBut(const fs::path& filler, std::size_t room) {
    const int file = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string chunk(65536, 'x');  // A whole number of pages, so that the file is too.
    // The last write may be a short one that takes the remaining space; the next one fails and
    // ends the loop.
    while (write(file, chunk.data(), chunk.size()) > 0) {
    }
    close(file);
    // The file must hold at least `room` bytes, or the unsigned subtraction wraps around.
    fs::resize_file(filler, fs::file_size(filler) - room);
}

}  // namespace test
