// The printer list and a printer's options, worked with the keyboard in the installed program.
#include <gmock/gmock.h>

#include "tests/e2e/page_helpers.h"
#include "tests/support/outside.h"
#include "tests/support/print_server.h"

namespace {

// Works the settings windows by mouse and keys, and judges the effect by the sheet that reaches
// the print server.
class PrinterSettings : public testing::Test {
protected:
    // Not done in SetUp, so that a test can write files first and can start the program a second
    // time.
    void Start() {
        program.Variables()["CUPS_SERVER"] = printers.Address();
        program.Variables()["LPDEST"] = "office";  // So that it is the first row.
        program.Start(program.TestPage());
    }

    test::Desktop::Window OpenList() {
        program.Run("QZD_PrintSetting()");
        return screen.WaitAndActivate("打印设置");
    }

    // Selects the first row and presses one of the buttons at the right, counted from the top.
    void Press(test::Desktop::Window list, int button) const {
        const test::Desktop::Rect area = screen.Geometry(list);
        screen.Activate(list);
        // This lands on the first row, which is "office", and puts the focus into the list, from
        // where the tabs are counted.
        screen.Click({area.x + 60, area.y + 55});
        // Button 0 takes one Tab and button 2 takes three.
        for (int tab = 0; tab <= button; ++tab) screen.Key("Tab");
        screen.Key("space");
    }

    // The keys must end with one that closes the window, Return to keep the changes or Escape to
    // drop them, because the last step waits until it is gone.
    void SetOptions(test::Desktop::Window list, std::initializer_list<const char*> keys) const {
        Press(list, 2);
        const auto options = screen.WaitAndActivate("打印机设置");
        program.KeepScreenshot("printer-options");
        for (const char* key : keys) screen.Key(key);
        screen.WaitUntilGone(options);
    }

    // Prints a 50 x 30 mm label with a grey box, and describes what the driver got.
    std::string Print() {
        // The fill is 0x606060, a grey of 96 in each channel, well inside the range of 33 to 223
        // counted as grey below. At 300 dots to the inch the box covers about 354 x 165 dots, some
        // 58,000, far above the threshold of 20,000.
        const Json::Value paper = test::MakePaper(5000, 3000, 300, R"([
            {"type": 2, "x": 1000, "y": 800, "width": 3000, "height": 1400, "thickness": 20, "fill": 6316128}])");
        program.Run("await new Promise(done => QZD_PrintLabel(" +
                    test::Quoted(Base64Encode(test::MakeLabelArchive(paper))) +
                    ", '{}', 'office', 1, 1, 1, done, -1, -1, -1, -1))");
        const test::PrintedJob job = printers.WaitForJob();
        const platform::Bitmap& dots = job.pages.at(0).dots;
        const auto greys = std::ranges::count_if(dots.Pixels(), [](platform::Pixel pixel) {
            return platform::Green(pixel) > 32 && platform::Green(pixel) < 224;
        });
        const auto blacks = std::ranges::count(dots.Pixels(), platform::kBlack);
        const char* shade = greys > 20'000 ? ", grey" : blacks > 20'000 ? ", black" : ", blank";
        // At the same resolution the label is about 354 dots high and an A4 sheet about 3500.
        return std::string(dots.Height() > 3000 ? "A4" : "label") + shade;
    }

    test::PrintServer printers;
    test::Program program;
    // Bound to the program's own screen, so it has to be declared after the program.
    const test::Desktop& screen = program.Screen();
};

TEST_F(PrinterSettings, OptionsChangeTheNextPrintAndSurviveARestart) {
    Start();
    const auto list = OpenList();
    // The same key as in the next step, but Escape throws the change away and the box stays grey.
    SetOptions(list, {"space", "Escape"});
    EXPECT_EQ(Print(), "label, grey");
    SetOptions(list, {"space", "Return"});
    EXPECT_EQ(Print(), "label, black");
    // This changes the second option alone; the black comes from the step before.
    SetOptions(list, {"Tab", "space", "Return"});
    EXPECT_EQ(Print(), "A4, black");
    program.KeepScreenshot("printer-list");

    screen.Dismiss(list, "Escape");
    // The same window has to come back, not a new one.
    EXPECT_EQ(OpenList(), list);

    program.Quit();
    Start();
    // No option is set after the restart, so the result comes from what was stored.
    EXPECT_EQ(Print(), "A4, black");
}

TEST_F(PrinterSettings, TheCommandLanguageLocksTheOptionsAndPropertiesOpenTheQueuesPage) {
    // Registered below as the handler of http addresses, it records the arguments it is started
    // with.
    const test::OutsideProgram browser(screen.Home() / "browser");
    test::WriteFile(
        screen.Home() / ".local/share/applications/browser.desktop",
        "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + browser.Path().string() + " %u\n");
    test::WriteFile(screen.Home() / ".config/mimeapps.list",
                    "[Default Applications]\nx-scheme-handler/http=browser.desktop\n");
    const auto settings = program.Folder() / "TessalyPrintService.ini";
    test::WriteFile(settings, "[office]\nLangSet=1\nSingleColor=1\n");
    Start();

    const auto list = OpenList();
    SetOptions(list, {"space", "Return"});
    // The key that turned the box black in the other test changes nothing here: SingleColor is
    // still 1. Return saves all the same and adds the last two lines.
    EXPECT_EQ(test::ReadFile(settings), "[office]\nLangSet=1\nSingleColor=1\nType=LOCAL\nAutoAdaptive=0\n");

    Press(list, 1);
    EXPECT_THAT(browser.TakeArguments(), testing::ElementsAre("http://localhost:631/printers/office"));
}

}  // namespace
