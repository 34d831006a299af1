// The frameless main window and its dialogs, worked with real input.
#include <gtest/gtest.h>

#include "tests/e2e/harness/program.h"

namespace {

using test::Desktop;
using test::WaitUntil;

// Each test gets its own program, started on the test page. The helpers drive it in two ways:
// through script in the page, and through pointer and keys on the screen.
class MainWindow : public testing::Test {
protected:
    void SetUp() override { program.Start(program.TestPage()); }

    void Command(const std::string& word) { program.Run("QZD_SysCommand('" + word + "')"); }
    Desktop::Rect Geometry() const { return screen.Geometry(program.MainWindow()); }

    // The window manager takes the pointer over some time after the press, and misses what happens before.
    // So the pointer fidgets until the window follows.
    void DragUntil(Desktop::Point from, Desktop::Point by, const Desktop::Rect& expected) {
        const Desktop::Rect before = Geometry();
        // The page must already define this counter, so a test has to set up its mouse handler
        // before it drags.
        const int presses = program.Evaluate("presses").asInt();
        screen.MovePointer(from);
        screen.Press();
        if (by.x == 0) program.WaitFor("presses > " + std::to_string(presses));
        int step = 0;
        EXPECT_TRUE(WaitUntil([&] {
            // Both coordinates use the same step, since a braced list is evaluated from left to
            // right. The pointer thus alternates between one pixel past the target in both
            // directions (step 1) and the target itself (step 2), and each try is a real movement.
            screen.MovePointer({from.x + by.x + ++step % 2, from.y + by.y + step % 2});
            return Geometry() != before;
        }));
        // A release before the window has followed the last move leaves it where the pointer fidgeted.
        screen.MovePointer({from.x + by.x, from.y + by.y});
        // Checked before the release as well as after it, so that neither a late move nor the
        // release itself can shift the window unnoticed.
        EXPECT_TRUE(WaitUntil([&] { return Geometry() == expected; }));
        screen.Release();
        EXPECT_TRUE(WaitUntil([&] { return Geometry() == expected; }));
    }

    Desktop::Window EnterDialog(const std::string& title, const std::string& picture) {
        const Desktop::Window dialog = screen.WaitAndActivate(title);
        program.KeepScreenshot(picture);
        return dialog;
    }

    void LeaveDialog(Desktop::Window dialog, const std::string& key) {
        screen.Dismiss(dialog, key);
        // Keys go to the active window, so the main window must be active again before a test
        // presses the next one.
        screen.Activate(program.MainWindow());
    }

    test::Program program;
    // Refers into the program above and so must stay declared after it, because members are
    // initialised in the order of their declaration.
    const Desktop& screen = program.Screen();
};

TEST_F(MainWindow, IsMovedAndSizedWithoutAFrame) {
    const Desktop::Rect whole{0, 0, 1366, 768};
    EXPECT_EQ(Geometry(), whole);
    // Each press in the page counts itself and then asks for a move, as a title bar drawn by the
    // page would. On a maximised window, the drag below must reach the page and yet move nothing.
    program.Run("window.presses = 0; onmousedown = () => { ++presses; QZD_SysCommand('move'); }");
    screen.Drag({1, 300}, {200, 300});
    program.WaitFor("presses == 1");
    EXPECT_EQ(Geometry(), whole);

    Command("restore");
    program.WaitFor("innerWidth < 1300");
    Desktop::Rect at = Geometry();
    // The page is narrower than the restored window by a border of three pixels on each side: a
    // window 1000 wide leaves it 994. Waiting for this also ensures that the page has caught up
    // before the first drag.
    program.WaitFor("innerWidth == " + std::to_string(at.width - 2 * 3));

    DragUntil({at.x + 100, at.y + 100}, {-60, 20}, {at.x - 60, at.y + 20, at.width, at.height});
    at = Geometry();
    // Two pixels inside the right edge is on the border, so this drag sizes the window: the left
    // edge stays and the width shrinks by 100.
    DragUntil({at.x + at.width - 2, at.y + 200}, {-100, 0}, {at.x, at.y, at.width - 100, at.height});
    at = Geometry();
    // This corner lies over the page.
    DragUntil({at.x + 5, at.y + 5}, {40, 80}, {at.x + 40, at.y + 80, at.width - 40, at.height - 80});
    // One press comes from the drag while maximised and one from the move. The two that sized the
    // window must not reach the page, not even the one at the corner.
    EXPECT_EQ(program.Evaluate("presses"), 2);
    program.KeepScreenshot("restored");

    at = Geometry();
    Command("minimize");
    screen.WaitUntilGone(program.MainWindow());
    Command("restore");
    EXPECT_EQ(screen.Geometry(screen.WaitForWindow("Tessaly")), at);
    Command("maximize");
    program.WaitFor("innerWidth == 1366 && innerHeight == 768");
}

TEST_F(MainWindow, ShowsItsDialogs) {
    // The id goes in front of the arguments that the callback gets, so what is heard tells which
    // request was answered.
    program.Run(
        "window.heard = []; window.pick = id => QZD_ColorPicker(id, '#ff8001', (...a) => heard.push(id, "
        "...a))");
    program.Run("pick('cancelled')");
    LeaveDialog(EnterDialog("颜色", "colour"), "Escape");
    program.Run("pick('fill')");
    LeaveDialog(EnterDialog("颜色", "colour"), "Return");
    // The first 'fill' is added by pick, the second and the colour come from the dialog. A
    // callback from the cancelled request would have put 'cancelled' at the front.
    program.WaitFor("heard.join() == 'fill,fill,#FF8001'");

    std::filesystem::create_directory(screen.Home() / "Documents");
    program.Run(R"(Object.assign(document.createElement('a'),
        {href: URL.createObjectURL(new Blob(['bytes'])), download: 'picture'}).click())");
    LeaveDialog(EnterDialog("另存为", "download"), "Return");
    // The download is named without an extension and is expected as a .jpg. Its content is polled,
    // because the file may be complete only after the dialog has gone.
    EXPECT_TRUE(
        WaitUntil([&] { return test::ReadFile(screen.Home() / "Documents/picture.jpg") == "bytes"; }));

    screen.Key("F12");
    LeaveDialog(EnterDialog("DevTools", "dev_tools"), "alt+F4");

    screen.Key("alt+space");
    // The letter that follows is meant for the menu, so it must not be sent before the menu is
    // there.
    screen.WaitForMenu();
    program.KeepScreenshot("system_menu");
    screen.Key("a");
    LeaveDialog(EnterDialog("关于 Tessaly", "about"), "Return");
    screen.Key("alt+space");
    screen.WaitForMenu();
    screen.Key("c");
    EXPECT_EQ(program.Process().Wait(), 0);
}

TEST_F(MainWindow, ReloadsByKeyAndByMenu) {
    const auto chooseFromMenu = [&](int item) {
        screen.Click({300, 300}, Desktop::kRight);
        const Desktop::Rect menu = screen.Geometry(screen.WaitForMenu());
        program.KeepScreenshot("context_menu");
        // Aims at the middle of one of two items of equal height: a quarter of the way down for
        // item 0, three quarters for item 1. In a menu 60 high that is 15 and 45.
        screen.MovePointer({menu.x + 20, menu.y + menu.height * (1 + 2 * item) / 4});
        screen.Key("Return");
    };
    int visits = 0;
    // Returns whether the server was told to bypass caches.
    const auto reload = [&](const std::function<void()>& way) {
        // A fresh address each time, because the browser repeats a request with the headers that it had.
        const std::string page = program.TestPage("/" + std::to_string(++visits));
        program.Trigger("location = " + test::Quoted(page));
        program.WaitFor("location == " + test::Quoted(page) + " && document.readyState == 'complete'");
        // A reload discards this mark, so its absence together with a complete document shows that
        // the new page has arrived. Only then is the last request that of the reload.
        program.Run("window.old = true");
        way();
        program.WaitFor("!window.old && document.readyState == 'complete'");
        return program.TestServer().Requests().back().head.find("no-cache") != std::string::npos;
    };
    EXPECT_FALSE(reload([&] { screen.Key("F5"); }));
    EXPECT_FALSE(reload([&] { screen.Key("shift+F5"); }));
    EXPECT_TRUE(reload([&] { screen.Key("ctrl+F5"); }));
    EXPECT_FALSE(reload([&] { chooseFromMenu(0); }));
    EXPECT_TRUE(reload([&] { chooseFromMenu(1); }));
}

}  // namespace
