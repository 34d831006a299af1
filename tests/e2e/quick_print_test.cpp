// The quick-print tool, from the page's call to the page's callback, by mouse and keyboard.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include "tests/e2e/harness/program.h"
#include "tests/support/workbooks.h"

namespace {

using test::Desktop;

constexpr char kTitle[] = "快速打印工具";

// The middle of each button, from the left edge of the window.
enum Button {
    kImport = 45,
    kExport = 126,
    kOne = 243,
    kAll = 324,
    kSelected = 438,
    kRange = 525,
    kExit = 625
};

// Open calls the tool from the page and waits for its window, the mouse and key methods work in
// that window, and Print takes the answer back out of the page.
class QuickPrint : public testing::Test {
protected:
    void Start() {
        m_program.Start(m_program.TestPage());
        // The callback comes long after the call has returned, so the page collects the answers
        // until a test asks for them.
        m_program.Run("window.answers = [];");
    }

    // Makes the call without waiting for a window, for the cases where none should open. The
    // fields go over as one string, either a JSON array or a bare name.
    void Ask(const std::string& fields) {
        m_program.Run("QZD_ImportExcel('', '', " + test::Quoted(fields) +
                      ", (...answer) => answers.push(answer));");
    }

    void Open(const std::string& fields = R"(["name", "qty"])") {
        Ask(fields);
        m_tool = m_screen.WaitAndActivate(kTitle);
    }

    // Types into a dialog and confirms it.
    void Confirm(const std::string& title, const std::string& text) {
        const Desktop::Window dialog = m_screen.WaitAndActivate(title);
        m_program.KeepScreenshot("quick-print-" + title);
        // Message boxes have nothing to type into, so an empty text just confirms.
        if (!text.empty()) m_screen.Type(text);
        // A file dialog ignores the key while it is still reading the folder.
        ASSERT_TRUE(test::WaitUntil([&] {
            // Return is pressed again after each ten seconds in which the dialog has stayed open.
            m_screen.Key("Return");
            return test::WaitUntil([&] { return !m_screen.IsVisible(dialog); }, std::chrono::seconds(10));
        }));
    }

    // Gives the keyboard back to the tool afterwards. Where another dialog follows the first,
    // Confirm is the one to use.
    void Answer(const std::string& title, const std::string& text = "") {
        Confirm(title, text);
        m_screen.Activate(m_tool);
    }

    void Click(int x, int y) {
        // Asked for at each click, so the offsets hold wherever the window stands.
        const Desktop::Rect window = m_screen.Geometry(m_tool);
        m_screen.Click({window.x + x, window.y + y});
    }
    void Press(Button button) { Click(button, 21); }
    // As a user counts them; row 0 is the letter of a column.
    void ClickCell(char column, int row) { Click(120 + 110 * (column - 'A'), 55 + 24 * row); }

    void Holding(const std::string& key, const std::function<void()>& clicks) {
        test::RunCommand({"xdotool", "keydown", key}, m_screen.Variables());
        clicks();
        // Without this the key would stay down and change the meaning of all later input.
        test::RunCommand({"xdotool", "keyup", key}, m_screen.Variables());
    }

    void Import(const std::filesystem::path& file) {
        Press(kImport);
        Answer("导入Excel", file);
    }

    // Presses a print button; the tool closes and the page gets its one answer.
    std::string Print(Button button) {
        Press(button);
        m_screen.WaitUntilGone(m_tool);
        m_program.WaitFor("answers.length");
        // splice(0) returns the answers and empties the array, so the next Print starts from
        // nothing. An answer is a pair of the code 0 and the rows as JSON text.
        const Json::Value answers = m_program.Evaluate("answers.splice(0)");
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0][0], 0);
        return answers[0][1].asString();
    }

    test::TempFolder m_files;
    test::Program m_program;
    // Bound to the program's own screen, so it has to be declared after the program.
    const Desktop& m_screen = m_program.Screen();
    Desktop::Window m_tool = 0;
};

TEST_F(QuickPrint, ImportedRowsReachThePageByEachButton) {
    const auto file = m_files / "stock.xlsx";
    // A pair is a value with its number format: 1200 shows as "1,200.00" and 42 as "00042". The
    // empty row 4 separates "late" from the rows above it.
    test::WriteWorkbook(file,
                        R"([["一", [["名称", "价"], ["螺栓", [1200, "#,##0.00"]], ["a\"b", [42, "00000"]],
                                          [], ["late", -1]]], ["二", [["k"], ["v"]]]])");
    // Numbered as in the sheet, where row 1 holds the headings that become the keys. Values arrive
    // as the sheet shows them, not as the raw numbers.
    const std::string row2 = R"({"名称":"螺栓","价":"1,200.00"})", row3 = R"({"名称":"a\"b","价":"00042"})",
                      row4 = R"({"名称":"","价":""})", row5 = R"({"名称":"late","价":"-1"})";
    // Printing closes the tool, so each button needs a new window and a new import.
    const auto reopen = [&] {
        Open();
        Import(file);
    };
    Start();

    reopen();
    // "All" stops at the empty row, so "late" in row 5 is left out.
    EXPECT_EQ(Print(kAll), "[" + row2 + "," + row3 + "]");

    reopen();
    // Right after the import the cursor is still on the header.
    Press(kOne);
    Answer("提示");  // The header row is refused.
    // Column B, row 3 is a click at 230, 127 from the corner of the window.
    ClickCell('B', 3);
    EXPECT_EQ(Print(kOne), "[" + row3 + "]");

    reopen();
    ClickCell('A', 5);
    // Rows come out in the order of the clicks, and row 2 twice because two of its cells were
    // chosen. Column C has no heading, yet a cell in it still chooses its row.
    Holding("ctrl", [&] {
        ClickCell('A', 2);
        ClickCell('C', 2);
    });
    m_program.KeepScreenshot("quick-print");
    EXPECT_EQ(Print(kSelected), "[" + row5 + "," + row2 + "," + row2 + "]");

    reopen();
    // The letter selects the whole column. The range then runs from the first row of data to the
    // last, with the empty row 4 as empty texts.
    ClickCell('B', 0);
    EXPECT_EQ(Print(kRange), "[" + row2 + "," + row3 + "," + row4 + "," + row5 + "]");

    // Where the cursor stands at first, on the header, which is no row of data.
    for (const Button button : {kSelected, kRange}) {
        reopen();
        EXPECT_EQ(Print(button), "[]");
    }

    reopen();
    Click(80, 650);  // The second tab.
    EXPECT_EQ(Print(kAll), R"([{"k":"v"}])");
}

TEST_F(QuickPrint, TypedRowsAreEditedExportedAndOutliveFailures) {
    const auto readClipboard = [&] {
        return test::RunCommand({"xclip", "-selection", "clipboard", "-o"}, m_screen.Variables()).output;
    };
    // Pasted at A3, this fills rows 3 and 4. The formula adds 104 from row 2 and 7 from row 3,
    // which gives the 111 expected further down.
    test::WriteFile(m_files / "copied", "Nut\t7\nWasher\t=B2+B3\n");
    // It begins like a zip archive, as an .xlsx file is one, but has no archive behind that.
    test::WriteFile(m_files / "broken.xlsx", "PK, and no more");
    test::WriteWorkbook(m_files / "sound.xlsx", R"([["A", [["k"]]]])");
    // One MiB of blanks, a thousand times over, goes into the sheet's XML, so that the size shows
    // when the file is unpacked.
    test::WriteInflatingWorkbook(m_files / "1000 MB of blanks.xlsx", m_files / "sound.xlsx",
                                 "xl/worksheets/sheet1.xml", "<sheetData>", std::string(1 << 20, ' '), 1000);
    Start();
    Open();
    Ask(R"(["a second call opens no second window"])");

    ClickCell('A', 2);
    m_screen.Type("Bolt");
    // With the program stopped, two keys arrive at once, as they can from a barcode scanner.
    m_program.Process().Signal(SIGSTOP);
    // The tab moves on to B2 and the 1 opens its editor; with the 04 typed later the cell has to
    // read 104, no digit lost or out of order.
    m_screen.Type("\t1");
    m_program.Process().Signal(SIGCONT);
    m_program.Evaluate("0");  // The program has caught up.
    m_screen.Type("04");
    // In X the owner of the clipboard hands out its content on request. With -quiet, xclip stays
    // in the foreground as this child process, which has to live until the paste.
    const test::ChildProcess otherProgram({"xclip", "-quiet", "-selection", "clipboard", m_files / "copied"},
                                          m_screen.Variables(), "/dev/null");
    ASSERT_TRUE(test::WaitUntil([&] { return readClipboard().starts_with("Nut"); }));
    ClickCell('A', 3);
    m_screen.Key("ctrl+v");

    // The format applies to the whole column: 7 becomes 007, while 104 has its three digits
    // already.
    ClickCell('B', 0);
    m_screen.Key("ctrl+1");
    Answer("设置单元格格式", "000");
    // The column is emptied and restored, and Escape has to leave both the window and its content
    // alone.
    for (const char* key : {"Delete", "ctrl+z", "Escape"}) m_screen.Key(key);
    ClickCell('B', 0);
    m_screen.Key("ctrl+c");
    // Repeated, because the clipboard can still hold the other program's text when it is first
    // read.
    EXPECT_TRUE(test::WaitUntil([&] { return readClipboard() == "qty\n104\n007\n111\n"; }))
        << readClipboard();

    for (const char* file : {"broken.xlsx", "1000 MB of blanks.xlsx"}) {
        Press(kImport);
        // Confirm and not Answer, because the error box comes up before the tool can be used
        // again. The typed rows have to survive both failures, as the export shows.
        Confirm("导入Excel", m_files / file);
        Answer("错误");
    }

    Press(kExport);
    // The name is typed without an ending, and the tool adds ".xlsx".
    Answer("导出Excel", m_files / "out");
    ASSERT_TRUE(test::WaitUntil([&] { return exists(m_files / "out.xlsx"); }));
    EXPECT_EQ(
        test::ReadWorkbook(m_files / "out.xlsx"),
        R"([["Sheet1",[["name",["qty","000"]],["Bolt",[104,"000"]],["Nut",[7,"000"]],["Washer",[111,"000"]]]]])");

    m_screen.Key("ctrl+f");
    const Desktop::Window find = m_screen.WaitAndActivate("查找");
    // Case does not count, so this finds "Nut" in A3 and leaves the cursor there. What is typed
    // next replaces that cell, and the row keeps its 007.
    m_screen.Type("nut");
    m_screen.Key("Return");
    m_screen.Dismiss(find, "Escape");
    m_screen.Activate(m_tool);
    m_screen.Type("Wing nut");  // Still in the editor when the button is pressed.
    EXPECT_EQ(Print(kOne), R"([{"name":"Wing nut","qty":"007"}])");
}

TEST_F(QuickPrint, SendsNothingWithoutFieldsOrWhenClosed) {
    Start();
    Open("[]");
    // Without fields there is nothing to print, and the window stays open for the next button.
    Press(kAll);
    Press(kExit);
    m_screen.WaitUntilGone(m_tool);

    // Had the first call been answered, its answer would come before this one.
    Open("only");
    ClickCell('A', 2);
    // The bare name counts as one field, and an empty row under the cursor is still sent.
    EXPECT_EQ(Print(kOne), R"([{"only":""}])");
}

// A popup of the site asks for the same dialogs while the main page's are open or waiting.
TEST_F(QuickPrint, EachBrowserIsAnsweredInTurnAndOnlyItself) {
    Start();
    // Both pages add to the main page's list, so the order of the answers across them can be
    // checked. Each page asks for the tool first and the colour second.
    m_program.Run(R"(
        window.popup = open(location.href);
        window.ask = (page, who, fields) => {
            page.QZD_ImportExcel('', '', fields, (...answer) => answers.push([who, ...answer]));
            page.QZD_ColorPicker(who, fields == 'main' ? '#ff0000' : '#00ff00',
                                 (...answer) => answers.push([who + ' colour', ...answer]));
        };)");
    // The popup loads the same address and needs its own copy of the functions before they can be
    // called through it.
    m_program.WaitFor(
        "popup.location.href == location.href && popup.document.readyState == 'complete' && "
        "popup.QZD_ColorPicker");
    m_program.Run("ask(window, 'main', 'main')");
    m_tool = m_screen.WaitAndActivate(kTitle);
    // The main page's tool is open at this point, so both requests of the popup have to wait.
    m_program.Run("ask(popup, 'popup', 'popup')");

    for (const std::string who : {"main", "popup"}) {
        // The windows of both pages have the same title; whose they were shows in the answers.
        m_tool = m_screen.WaitAndActivate(kTitle);
        m_program.KeepScreenshot("quick-print-for-" + who);
        ClickCell('A', 2);
        Press(kOne);
        m_screen.WaitUntilGone(m_tool);
        const Desktop::Window dialog = m_screen.WaitAndActivate("颜色");
        m_program.KeepScreenshot("colour-for-" + who);
        m_screen.Dismiss(dialog, "Return");
    }
    // The pages are served one after the other, the tool before the colour, and the colours come
    // back in capitals.
    m_program.WaitFor("answers.length == 4");
    EXPECT_EQ(m_program.Evaluate("JSON.stringify(answers)").asString(),
              R"([["main",0,"[{\"main\":\"\"}]"],["main colour","main","#FF0000"],)"
              R"(["popup",0,"[{\"popup\":\"\"}]"],["popup colour","popup","#00FF00"]])");
}

TEST_F(QuickPrint, APopupThatClosesWhileItsDialogsWaitGetsNoneOfThem) {
    Start();
    m_program.Run("window.popup = open(location.href);");
    m_program.WaitFor("popup.document.readyState == 'complete' && popup.QZD_ColorPicker");
    // A title of its own tells the popup's window from the main one.
    m_program.Run("popup.document.title = 'popup';");
    const Desktop::Window popup = m_screen.WaitForWindow("popup");
    Open("main");
    // Both requests are waiting behind the open tool when their page goes away.
    m_program.Run(R"(popup.QZD_ImportExcel('', '', 'popup', () => answers.push('popup'));
        popup.QZD_ColorPicker('popup', '#00ff00', () => answers.push('popup colour'));
        popup.close();)");
    m_screen.WaitUntilGone(popup);

    ClickCell('A', 2);
    Press(kOne);
    m_screen.WaitUntilGone(m_tool);
    // Asked for after the popup's requests. Had those been kept, the popup's tool would open
    // first.
    m_program.Run("QZD_ColorPicker('main', '#0000ff', (...answer) => answers.push(answer));");
    // Waits for either window, so that a wrong one is reported by name and not as a timeout.
    ASSERT_TRUE(test::WaitUntil(
        [&] { return !m_screen.Windows("颜色").empty() || !m_screen.Windows(kTitle).empty(); }));
    m_program.KeepScreenshot("after-the-popup-closed");
    ASSERT_TRUE(m_screen.Windows(kTitle).empty()) << "the popup's tool";
    m_screen.Dismiss(m_screen.WaitAndActivate("颜色"), "Return");
    m_program.WaitFor("answers.length == 2");
    EXPECT_EQ(m_program.Evaluate("JSON.stringify(answers)").asString(),
              R"([[0,"[{\"main\":\"\"}]"],["main","#0000FF"]])");
}

TEST_F(QuickPrint, AMissingLibraryIsReportedWhenAskedFor) {
    // Removed before the start, yet the message is expected when the page asks for the tool.
    ASSERT_TRUE(std::filesystem::remove(m_program.Folder() / "Quillet.so"));
    Start();
    Ask("a");
    m_program.AnswerMessageBox("Return", "quick-print-missing");
    EXPECT_EQ(m_program.Evaluate("answers.length"), 0);
}

}  // namespace
