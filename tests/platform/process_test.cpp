/*
 * Checks starting, ending and waiting for child processes, and the splitting of a command line
 * into arguments.
 */
#include "platform/process/process.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

#include "platform/process/arguments.h"
#include "tests/support/files.h"

namespace platform {
namespace {

using namespace std::string_literals;

TEST(Process, ArgumentsArriveAsTheyStandAndTheExitCodeComesBack) {
    const test::TempFolder folder;
    // The shell takes the first argument after the script as $0, here the output file, and the
    // rest as "$@".
    auto child = Process::Start(
        {"sh", "-c", R"(printf '[%s]' "$@" > "$0"; exit 7)", folder / "out", "a b", "", "$(id); *", "标签"});
    ASSERT_TRUE(child);
    EXPECT_EQ(child->Wait(), 7);
    EXPECT_EQ(test::ReadFile(folder / "out"), "[a b][][$(id); *][标签]");
}

TEST(Process, WhatCannotRunIsNotStarted) {
    const test::TempFolder folder;
    test::WriteFile(folder / "text", "exit 0");
    EXPECT_FALSE(Process::Start({folder / "missing"}));
    EXPECT_FALSE(Process::Start({folder / "text"}));
    // As a C string the argument would end at its zero character, and another command than the one
    // asked for would run.
    EXPECT_FALSE(Process::Start({"true", "cut\0short"s}));

    // A file that may run but is no program is not handed to a shell.
    std::filesystem::permissions(folder / "text", std::filesystem::perms::owner_all);
    EXPECT_FALSE(Process::Start({folder / "text"}));
}

TEST(Process, InheritsNeitherOpenFilesNorIgnoredSignals) {
    // Opened without O_CLOEXEC, so a plain fork and exec would pass it on.
    const int file = open("/dev/null", O_RDONLY);
    EXPECT_EQ(Process::Start({"test", "-e", "/proc/self/fd/" + std::to_string(file)})->Wait(), 1);
    close(file);

    // An ignored signal stays ignored across exec: the child would then sleep through Terminate.
    const auto before = std::signal(SIGTERM, SIG_IGN);
    auto child = Process::Start({"sleep", "60"});
    std::signal(SIGTERM, before);
    child->Terminate();
    // A child ended by a signal has no exit code.
    EXPECT_EQ(child->Wait(), std::nullopt);
}

// Backslashes count only before a quote: three and a quote give one backslash and a literal quote,
// four give two and the quote opens or closes. A doubled quote inside quotes gives one quote, and
// the quoting goes on.
TEST(SplitArguments, FollowsTheRulesOfAWindowsCommandLine) {
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {" \t ", {}},
        {R"( "a b c" d  "" e )", {"a b c", "d", "", "e"}},
        {R"("ab\"c" "\\" d)", {"ab\"c", "\\", "d"}},
        {R"(a\\\b d"e f"g h)", {R"(a\\\b)", "de fg", "h"}},
        {R"(a\\\"b c d)", {R"(a\"b)", "c", "d"}},
        {R"(a\\\\"b c" d e)", {R"(a\\b c)", "d", "e"}},
        {R"(a"b"" c d)", {"ab\" c d"}},
        {"$HOME; 'x y' `id`", {"$HOME;", "'x", "y'", "`id`"}},
    };
    for (const auto& [line, arguments] : cases) EXPECT_EQ(SplitArguments(line), arguments) << line;
}

}  // namespace
}  // namespace platform
