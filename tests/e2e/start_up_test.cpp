// How the program starts, ends and recovers.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "tests/e2e/harness/program.h"

namespace {

namespace fs = std::filesystem;

// A copy that is already running turns a second one away, while a copy that was killed leaves
// nothing behind that stops or disturbs the next start.
TEST(StartUp, AllowsOneInstanceAndForgetsAKilledOne) {
    test::Program program;
    // The clock starts before the launch, so the bound of three seconds covers all that comes
    // before the main window. It is a lower bound, so a slow machine can't break it.
    const auto launched = std::chrono::steady_clock::now();
    program.Launch(program.TestPage());
    program.KeepScreenshot("splash");
    program.WaitForMainWindow();
    EXPECT_GT(std::chrono::steady_clock::now() - launched, std::chrono::seconds(3));

    test::ChildProcess second({program.Folder() / "Tessaly"}, program.Variables());
    program.AnswerMessageBox("Return", "second_instance");
    EXPECT_EQ(second.Wait(), 0);
    // The callback is called repeatedly: each truthy code adds one to the count, and the first
    // falsy one resolves the promise with it.
    const std::string countFonts =
        "new Promise((done, _, count = 0) => QZD_GetFontData(code => code ? ++count : done(count)))";
    const int fonts = program.Evaluate(countFonts).asInt();
    EXPECT_GT(fonts, 0);

    // SIGKILL gives the program no chance to tidy up, so the next launch must cope with whatever
    // was left, this planted file included. An equal font count afterwards shows that the new copy
    // works as the first did.
    const fs::path halfSaved = program.Folder() / "Files/UserLabels/c/.4242-17.tmp";
    test::WriteFile(halfSaved, "what a save that was killed leaves");
    program.Process().Signal(SIGKILL);
    program.Launch("-" + program.TestPage());
    EXPECT_EQ(program.Evaluate(countFonts), fonts);
    EXPECT_FALSE(fs::exists(halfSaved));
}

TEST(StartUp, GoesOnWithoutTheResourceLibraryAndCanStillBeClosed) {
    test::Program program;
    fs::remove(program.Folder() / "TessalyRes.so");
    test::ChildProcess process({program.Folder() / "Tessaly", "about:blank"}, program.Variables());
    const test::Desktop& screen = program.Screen();

    program.AnswerMessageBox("Return", "no_resources");
    // A missing library costs a message box but not the start: the main window still has to come,
    // and closing it is an ordinary end with code 0.
    screen.Dismiss(screen.WaitForWindow("Tessaly"), "alt+F4");
    EXPECT_EQ(process.Wait(), 0);
}

TEST(StartUp, DialogsThatThePageAsksForUnderTheSplashFollowItOneByOne) {
    test::Program program;
    const test::Desktop& screen = program.Screen();
    program.Launch(program.TestPage());
    // No wait for the main window comes before this, so the requests arrive early. Each dialog is
    // asked for twice, yet one of each title is answered, in the order of the calls, before the
    // main window is closed.
    program.Run("for (const twice of [1, 2]) QZD_ColorPicker('', '', 0), QZD_ImportExcel('', '', 'a', 0)");
    const auto mainWindow = screen.WaitForWindow("Tessaly");
    for (const char* title : {"颜色", "快速打印工具"}) screen.Dismiss(screen.WaitForWindow(title), "alt+F4");
    screen.Dismiss(mainWindow, "alt+F4");
    EXPECT_EQ(program.Process().Wait(), 0);
}

// The browser's helper processes outlive the program by a moment, in which they write the page's storage.
void ExpectCleanExit(test::Program& program) {
    EXPECT_EQ(program.Process().Wait(), 0);
    // Without this second wait, a following launch or a look at the files could run into helpers
    // that are still writing.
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
    // The second argument is what asks for the cache to be cleared; the close without it, above,
    // left the stale file alone. Appending instead of assigning shows that the stored value
    // outlived the first run: 'one' becomes 'one two', which the last check reads after the cache
    // is gone.
    program.Trigger("localStorage.runs += ' two'; QZD_SysCommand('close', 1)");
    ExpectCleanExit(program);
    EXPECT_FALSE(fs::exists(stale.parent_path()));

    // The settings exist before Install runs, so this finds an installation that overwrites them.
    // Even the empty value has to stay as it is.
    const std::string settings = "[Settings]\nServiceHost=\n";
    test::WriteFile(program.Folder() / "Tessaly.ini", settings);
    program.Install();
    EXPECT_EQ(test::ReadFile(program.Folder() / "Tessaly.ini"), settings);
    program.Launch();
    EXPECT_EQ(program.Evaluate("localStorage.runs"), "one two");
}

// Its window is gone, but it still waits for the browser's processes, which write what the pages stored.
TEST(StartUp, AStartWhileTheLastCopyIsClosingWaitsForItsEndAndFindsWhatItStored) {
    test::Program program;
    program.Start();
    program.Run("localStorage.runs = 'one'");
    // That wait lasts as long as it may: till the time-out for a process that hangs.
    const pid_t page = program.PageProcess();
    ASSERT_NE(page, 0);
    // A stopped process can't act on a request to end, so the old copy is held in its closing
    // phase long enough to be observed.
    kill(page, SIGSTOP);
    program.Screen().Dismiss(program.MainWindow(), "alt+F4");
    // Takes the old process out of the harness, so that it can still be watched while the harness
    // launches another.
    const auto last = program.LetGo();

    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(last->IsRunning());
    program.Launch();
    // Checked directly after Launch, before the wait for the main window: the old copy must
    // already have ended by then, and with code 0 although its page process hung.
    EXPECT_FALSE(last->IsRunning());
    EXPECT_EQ(last->Wait(), 0);
    program.WaitForMainWindow();
    EXPECT_EQ(program.Evaluate("localStorage.runs"), "one");
}

TEST(StartUp, ReloadsThePageWhenItsProcessIsKilledAndCanStillBeClosed) {
    test::Program program;
    program.Start();
    program.Run("window.old = true");
    program.KillPageProcess();
    // The mark is missing from a fresh page, the origin rules out an error page, and the last call
    // needs the program's own functions to be back in the page.
    program.WaitFor("!window.old && origin == 'https://designer.tessaly.invalid' && QZD_GetClasses()");

    // The second time there may be only an error page, and so no title bar.
    program.KillPageProcess();
    program.Screen().Key("alt+F4");
    EXPECT_EQ(program.Process().Wait(), 0);
}

}  // namespace
