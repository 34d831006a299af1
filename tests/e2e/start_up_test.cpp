// How the program starts, ends and recovers.
#include <gtest/gtest.h>

#include <csignal>

#include "tests/e2e/harness/program.h"

namespace {

namespace fs = std::filesystem;

TEST(StartUp, AllowsOneInstanceAndForgetsAKilledOne) {
    test::Program program;
    const auto launched = std::chrono::steady_clock::now();
    program.Launch(program.TestPage());
    program.KeepScreenshot("splash");
    program.WaitForMainWindow();
    EXPECT_GT(std::chrono::steady_clock::now() - launched, std::chrono::seconds(3));

    test::ChildProcess second({program.Folder() / "Tessaly"}, program.Variables());
    program.Screen().Activate(program.WaitForMessageBox());
    program.KeepScreenshot("second_instance");
    program.Screen().Key("Return");
    EXPECT_EQ(second.Wait(), 0);
    const std::string countFonts =
        "new Promise((done, _, count = 0) => QZD_GetFontData(code => code ? ++count : done(count)))";
    const int fonts = program.Evaluate(countFonts).asInt();
    EXPECT_GT(fonts, 0);

    program.Process().Signal(SIGKILL);
    program.Launch("-" + program.TestPage());
    EXPECT_EQ(program.Evaluate(countFonts), fonts);
}

TEST(StartUp, GoesOnWithoutTheResourceLibraryAndCanStillBeClosed) {
    test::Program program;
    fs::remove(program.Folder() / "TessalyRes.so");
    test::ChildProcess process({program.Folder() / "Tessaly", "about:blank"}, program.Variables());
    const test::Desktop& screen = program.Screen();

    const auto message = program.WaitForMessageBox();
    screen.Activate(message);
    screen.Key("Return");
    screen.WaitUntilGone(message);
    screen.Activate(screen.WaitForWindow("Tessaly"));
    screen.Key("alt+F4");
    EXPECT_EQ(process.Wait(), 0);
}

// The browser's helper processes outlive the program by a moment, in which they write the page's storage.
void ExpectCleanExit(test::Program& program) {
    EXPECT_EQ(program.Process().Wait(), 0);
    EXPECT_TRUE(test::WaitUntil([&] { return !program.Process().HasLivingGroup(); }));
}

TEST(StartUp, ClearsTheCacheOnRequestButKeepsLocalStorageAndSettings) {
    test::Program program;
    program.Variables()["LC_ALL"] = "C";  // In which the folder's name is no text.
    const fs::path stale = program.Folder() / "Cache/stale/file";
    test::WriteFile(stale, "old");

    program.Start();
    program.Trigger("localStorage.runs = 'one'; QZD_SysCommand('close')");
    ExpectCleanExit(program);
    EXPECT_TRUE(fs::exists(stale));

    program.Launch();
    program.Trigger("localStorage.runs += ' two'; QZD_SysCommand('close', 1)");
    ExpectCleanExit(program);
    EXPECT_FALSE(fs::exists(stale.parent_path()));

    const std::string settings = "[Settings]\nServiceHost=\n";
    test::WriteFile(program.Folder() / "Tessaly.ini", settings);
    program.Install();
    EXPECT_EQ(test::ReadFile(program.Folder() / "Tessaly.ini"), settings);
    program.Launch();
    EXPECT_EQ(program.Evaluate("localStorage.runs"), "one two");
}

TEST(StartUp, ReloadsThePageWhenItsProcessIsKilledAndCanStillBeClosed) {
    test::Program program;
    program.Start();
    program.Run("window.old = true");
    program.KillPageProcess();
    program.WaitFor("!window.old && origin == 'https://designer.tessaly.invalid' && QZD_GetClasses()");

    // The second time there may be only an error page, and so no title bar.
    program.KillPageProcess();
    program.Screen().Key("alt+F4");
    EXPECT_EQ(program.Process().Wait(), 0);
}

}  // namespace
