/*
 * Checks loading and saving of workbooks in both Excel formats, and that files which are damaged
 * or too large are refused. The parameterized tests run once per format: they write a file with
 * the test helpers, load it, perhaps change it and save it again, and read the outcome back. The
 * remaining tests edit parts inside an .xlsx archive or bytes of a file to make states that a
 * normal export does not produce. A recurring rule is that a refused load leaves the workbook as
 * it was, and a refused save the target file.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <functional>

#include "platform/base/thread_time.h"
#include "platform/spreadsheet/workbook.h"
#include "tests/support/files.h"
#include "tests/support/workbooks.h"

namespace {

using platform::Workbook;
using enum platform::WorkbookResult;

// Sanitizers multiply the time.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kTimesAreReal = false;
#else
// Guards only the comparison with the time limit; the results of loading are checked in sanitized
// builds too.
constexpr bool kTimesAreReal = true;
#endif

// Gives each test a folder and an empty workbook of its own, and a path whose extension is the
// parameter. That extension alone selects the format in the tests, so their bodies need no branch
// for it.
class WorkbookFile : public testing::TestWithParam<const char*> {
protected:
    test::TempFolder m_folder;
    // Built from the folder, which therefore has to be declared before it: members are initialized
    // in the order of their declaration. The name is not ASCII, so each of these tests also covers
    // such paths.
    const std::filesystem::path m_file = m_folder / (std::string("工作簿.") + GetParam());
    Workbook m_workbook;
};
// The generator names the cases by their extension instead of by a bare index. Test names allow
// only letters, digits and underscores, so a parameter with a dot in it would not do.
INSTANTIATE_TEST_SUITE_P(, WorkbookFile, testing::Values("xlsx", "xls"),
                         [](const auto& info) { return info.param; });

// A cell is a bare value or a pair of value and number format, the format being a code or a
// built-in number. Two results are easily lost: 1.005 is stored as a double slightly below that,
// yet must round up to 1.01, and the fraction 0.5625 of a day is 13.5 hours, hence 13:30.
TEST_P(WorkbookFile, ShowsWhatExcelShowsInAWideColumn) {
    // Day 45356 is Tuesday, 5 March 2024.
    const std::pair<std::string, std::string> cases[] = {
        {R"([1200, "#,##0.00"])", "1,200.00"},
        {R"([42, "00000"])", "00042"},
        {"6901234567892", "6901234567892"},
        {"-5.25", "-5.25"},
        {R"([-1200, "#,##0"])", "-1,200"},
        {R"([1.005, "0.00"])", "1.01"},
        {R"([2.5, "0"])", "3"},
        {"0.30000000000000004", "0.3"},
        {"0.00002", "0.00002"},
        {"1e20", "1E+20"},
        {R"([0.125, "0.0%"])", "12.5%"},
        {R"([6901234567892, "@"])", "6901234567892"},
        {R"([12.5, 7])", "¥12.50"},
        {R"([45356, 14])", "2024/3/5"},
        {R"([45356.5625, 22])", "2024/3/5 13:30"},
        {R"([45356, 31])", "2024年3月5日"},
        {R"([45356, 57])", "2024年3月"},
        {R"([45356, 58])", "3月5日"},
        {R"([0.5625, 34])", "下午1时30分"},
        {R"([45356, "yyyy-mm-dd"])", "2024-03-05"},
        {R"([45356, "[$-804]m/d aaaa;@"])", "3/5 星期二"},
        {R"([45356, "[$-F800]dddd\\,\\ mmmm\\ dd\\,\\ yyyy"])", "2024年3月5日"},
        {R"("=A1+1")", "=A1+1"},
        {R"(["007", "0.00"])", "007"},
        {R"("螺栓 M6")", "螺栓 M6"},
        {R"("a_x000D_\nb")", "a\r\nb"},
        {"true", "TRUE"},
        {R"j([{"formula": "=SUM(A1:A2)"}, "0.0"])j", "1242.0"},  // Neither library stores a result.
    };
    // Puts every case into a row of its own with a single cell, so the case's index is its row.
    // The SUM in the last one relies on the first two staying where they are: 1200 + 42 gives
    // 1242.0.
    std::string rows;
    for (const auto& [cell, text] : cases) rows += (rows.empty() ? "[" : ",[") + cell + "]";
    test::WriteWorkbook(m_file, R"([["S", [)" + rows + "]]]");

    ASSERT_EQ(m_workbook.Load(m_file), Done);
    // Far too narrow for these texts: the display text must not depend on the width of the column,
    // neither by hash signs nor by fewer digits.
    m_workbook.SetColumnPixels(0, 10);
    for (int row = 0; const auto& [cell, text] : cases)
        EXPECT_EQ(m_workbook.DisplayText({row++, 0}), text) << cell;
}

TEST_P(WorkbookFile, OpensOnItsActiveSheetAndOffersTheVisibleOnes) {
    // The dot in front of the name makes the second sheet a hidden one. The active sheet is given
    // as 2, counting all sheets, but comes back as 1, because the workbook counts only the visible
    // ones.
    test::WriteWorkbook(m_file, R"([["一", [["a"]]], [".hidden", [["b"]]], ["三", [["c"]]]])", 2);
    ASSERT_EQ(m_workbook.Load(m_file), Done);
    EXPECT_THAT(m_workbook.SheetNames(), testing::ElementsAre("一", "三"));
    EXPECT_EQ(m_workbook.ActiveSheet(), 1);
    EXPECT_EQ(m_workbook.DisplayText({0, 0}), "c");

    for (const auto& [sheet, text] : {std::pair(0, "a"), {1, "c"}}) {
        m_workbook.ActivateSheet(sheet);
        // Saves over the file that was loaded. Both the choice of the active sheet and the hiding
        // of the middle one have to survive this.
        ASSERT_EQ(m_workbook.Save(m_file), Done);
        Workbook again;
        ASSERT_EQ(again.Load(m_file), Done);
        EXPECT_EQ(again.DisplayText({0, 0}), text);
        EXPECT_EQ(again.SheetNames(), m_workbook.SheetNames());
    }
}

TEST_P(WorkbookFile, IsExportedSoThatOtherProgramsReadIt) {
    test::WriteWorkbook(m_file, R"([["货物", [["=名称", [42, "00000"], [45356, 31]]]], ["二", [["x"]]]])");
    ASSERT_EQ(m_workbook.Load(m_file), Done);
    // Typed as a row below the loaded one: a number of 13 digits, a formula on it, and a date that
    // becomes day 45357. The format set for column B afterwards replaces the 00000 of B1 as well,
    // so 42 is expected with 000.
    ASSERT_EQ(m_workbook.Paste({1, 0, 1, 0}, "6901234567892\t=A2+1\t2024-3-6"), Done);
    const platform::CellRange columnB[] = {{0, 1, platform::kSheetRows - 1, 1}};
    ASSERT_EQ(m_workbook.SetNumberFormat(columnB, "000"), Done);

    for (const char* name : {"out.xlsx", "out.xls"}) {
        ASSERT_EQ(m_workbook.Save(m_folder / name), Done);
        // The independent reader sees results, not formulas, so the sum must have been stored in
        // the file. The text that begins with an equals sign must still be a text, and built-in
        // format 31 is expected as its written-out code.
        EXPECT_EQ(test::ReadWorkbook(m_folder / name),
                  R"([["货物",[["=名称",[42,"000"],[45356,"yyyy\"年\"m\"月\"d\"日\""]],)"
                  R"([6901234567892,[6901234567893,"000"],[45357,"yyyy/m/d"]]]],["二",[["x"]]]])")
            << name;
        Workbook again;
        ASSERT_EQ(again.Load(m_folder / name), Done);
        // The comparison above would also pass if only the result had been written; this shows
        // that the formula itself is kept.
        EXPECT_EQ(again.EditText({1, 1}), "=A2+1");
    }
}

TEST_P(WorkbookFile, DoesNotLoseWhatXlsCannotHold) {
    test::WriteWorkbook(m_file, R"([["S", [["x"]]]])");
    // The capital letters matter: the extension must select the old format, and with it the
    // limits, whatever its case.
    const auto target = m_folder / "old.XLS";
    test::WriteFile(target, "old");
    // Each case is one past a limit of .xls: positions count from zero, so row 65'536 and column
    // 256 are the first outside its 65'536 rows and 256 columns, and a cell holds at most 32'767
    // characters.
    const std::pair<platform::CellPosition, std::string> cases[] = {
        {{65'536, 0}, "row"}, {{0, 256}, "column"}, {{0, 0}, std::string(32'768, 'a')}};
    for (const auto& [cell, text] : cases) {
        ASSERT_EQ(m_workbook.Load(m_file), Done);
        m_workbook.SetText(cell, text);
        EXPECT_EQ(m_workbook.Save(target), TooLargeForXls);
        // The limits have to be checked before the target is replaced, or a failed save would cost
        // the user the old file.
        EXPECT_EQ(test::ReadFile(target), "old");
    }
    // Loaded afresh, because the workbook still holds the overlong text of the last case. The cell
    // filled next is the very last one that .xls has.
    ASSERT_EQ(m_workbook.Load(m_file), Done);
    m_workbook.SetText({65'535, 255}, "last");
    EXPECT_EQ(m_workbook.Save(m_folder / "missing/new.xlsx"), Unwritable);
    ASSERT_EQ(m_workbook.Save(target), Done);
    ASSERT_EQ(m_workbook.Load(target), Done);
    EXPECT_EQ(m_workbook.DisplayText({65'535, 255}), "last");
}

TEST_P(WorkbookFile, KeepsControlCharacters) {
    // Split in two because a hexadecimal escape takes in all the hexadecimal digits that follow:
    // in one literal, the 21 would become part of the character. XML 1.0 forbids this control
    // character and its parsers turn CR LF into LF, so .xlsx needs escapes for both.
    const std::string text =
        "10ABC\x1D"
        "21\r\n";
    m_workbook.SetText({0, 0}, text);
    ASSERT_EQ(m_workbook.Save(m_file), Done);
    ASSERT_EQ(m_workbook.Load(m_file), Done);
    EXPECT_EQ(m_workbook.DisplayText({0, 0}), text);
}

TEST(WorkbookFiles, KeepTheStoredResultsOfFormulas) {
    const test::TempFolder folder;
    const auto file = folder / "a.xlsx";
    test::WriteWorkbook(file, R"j([["S", [[{"formula": "=1+1"}, {"formula": "=_xlfn.NEWFUNCTION(D1)"},
                                           {"formula": "=_xlfn.NEWFUNCTION(1)"}, {"formula": "=2+2"},
                                           {"formula": "=TODAY()>1"}]]]])j");
    // Keeps the formula of a cell, captured as group 1, and puts a result of the given type behind
    // it. The results are partly wrong on purpose, so that a stored value can be told from a
    // calculated one.
    const auto store = [&](const std::string& cell, const std::string& type, const std::string& result) {
        test::EditWorkbookPart(file, "xl/worksheets/sheet1.xml",
                               "<c r=\"" + cell + "\".*?(<f>.*?</f>).*?</c>",
                               "<c r='" + cell + "' t='" + type + "'>\\1<v>" + result + "</v></c>");
    };
    store("A1", "n", "7");
    store("B1", "str", "stored");
    store("C1", "str", "");
    store("E1", "b", "0");

    Workbook workbook;
    ASSERT_EQ(workbook.Load(file), Done);
    ASSERT_EQ(workbook.Enter({5, 5}, "elsewhere"), Done);
    // A1 shows the stored 7 although 1+1 is 2, even after an edit elsewhere. B1 and C1 call a
    // function the engine does not know and keep their texts, the empty one included. D1 has no
    // stored result and is calculated as 4. TODAY is volatile, so E1 is calculated again and its
    // stored false turns into TRUE.
    EXPECT_EQ(workbook.Copy({0, 0, 0, 4}), "7\tstored\t\t4\tTRUE\n");
}

TEST(WorkbookFiles, AreRefusedUnlessWhole) {
    using Path = const std::filesystem::path&;
    const auto bytes = [](std::function<void(std::string&)> change) {
        // Captures by copy, since the returned function is called long after the parameter is
        // gone. The part helper can copy mere pointers, because string literals last as long as
        // the program.
        return [=](Path file) {
            std::string content = test::ReadFile(file);
            change(content);
            test::WriteFile(file, content);
        };
    };
    const auto part = [](const char* name, const char* pattern, const char* replacement = "") {
        return [=](Path file) { test::EditWorkbookPart(file, name, pattern, replacement); };
    };
    // openpyxl writes texts into the cells; our own export lists those that repeat in a part of their own.
    const auto sharedStrings = [&](const char* pattern) {
        // Overwrites the copied sound file with an export of its own before damaging it. The text
        // must occur twice, or there would be no shared list to cut. A failed assertion leaves
        // only this function, not the test.
        return [=](Path file) {
            Workbook exported;
            for (int row : {0, 1}) exported.SetText({row, 0}, "Nut");
            ASSERT_EQ(exported.Save(file), Done);
            part("xl/sharedStrings.xml", pattern)(file);
        };
    };
    const auto halve = bytes([](std::string& content) { content.resize(content.size() / 2); });
    // The length is given because the bytes include zeros, at which a plain C string would end.
    const std::string lastRow("\x08\x02\x10\x00\x02\x00", 6);  // An .xls row record.
    const struct {
        const char* file;
        std::function<void(Path)> damage;
    } cases[] = {
        {"empty.xlsx", bytes([](std::string& content) { content.clear(); })},
        {"text.xls", bytes([](std::string& content) { content = "name,qty\nBolt,4\n"; })},
        {"half.xlsx", halve},
        {"half.xls", halve},
        {"sheet cut short.xlsx", part("xl/worksheets/sheet1.xml", "<row r=\"3\".*")},
        {"other sheet missing.xlsx", part("xl/worksheets/sheet2.xml", ".*")},
        {"strings cut short.xlsx", sharedStrings("Nut.*")},
        {"strings missing.xlsx", sharedStrings(".*")},
        {"styles cut short.xlsx", part("xl/styles.xml", "<cellXfs.*")},
        {"styles missing.xlsx", part("xl/styles.xml", ".*")},
        {"workbook missing.xlsx", part("xl/workbook.xml", ".*")},
        {"digit changed.xlsx",
         [&](Path file) {
             part("xl/workbook.xml", "^")(file);  // Leaves the archive uncompressed.
             // The XML stays well formed with 92345 in place of 12345, so only the archive's
             // checksum can give the change away. Should the number not be found, at() throws
             // instead of leaving the file undamaged unnoticed.
             bytes([](std::string& content) { content.at(content.find("12345")) = '9'; })(file);
         }},
        {"end wiped.xls",
         bytes([&](std::string& content) { content.replace(content.find(lastRow), 300, 300, 0); })},
        {"unknown string.xls", bytes([&](std::string& content) {
             // The search starts at the record of the last row, so earlier matches do not count.
             // The file holds only a handful of texts, so number 99 refers to none of them.
             content.at(content.find(std::string("\xFD\x00\x0A\x00", 4), content.find(lastRow)) + 10) = 99;
         })},
    };

    const test::TempFolder folder;
    Workbook workbook;
    // One workbook goes through all the cases, so the check at the end shows that no refused load
    // has touched it.
    workbook.SetText({0, 0}, "kept");
    for (const char* sound : {"sound.xlsx", "sound.xls"}) {
        // The damages rely on this content: the number 12345, a third row to cut off and a second
        // sheet to lose. Loading the files undamaged first proves that a refusal comes from the
        // damage.
        test::WriteWorkbook(folder / sound, R"([["A", [["name"], ["Bolt", 12345], ["Nut"]]], ["B", [[1]]]])");
        ASSERT_EQ(Workbook().Load(folder / sound), Done);
    }
    for (const auto& [name, damage] : cases) {
        const auto file = folder / name;
        std::filesystem::copy(folder / ("sound" + file.extension().string()), file);
        damage(file);
        EXPECT_EQ(workbook.Load(file), Damaged) << name;
    }
    EXPECT_EQ(workbook.Load(folder / "absent.xlsx"), Unreadable);
    EXPECT_EQ(workbook.DisplayText({0, 0}), "kept");
}

// Small files that inflate to more than any sheet holds, which the engine would take many times over.
TEST(WorkbookFiles, AreRefusedPastWhatASheetHolds) {
    const test::TempFolder folder;
    const auto sound = folder / "sound.xlsx";
    Workbook exported;
    exported.SetText({0, 0}, "name");
    for (int row : {1, 2}) exported.SetText({row, 0}, "Nut");  // Listed once, in a part of its own.
    ASSERT_EQ(exported.Save(sound), Done);

    constexpr char kStrings[] = "xl/sharedStrings.xml", kSheet[] = "xl/worksheets/sheet1.xml";
    const std::string kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string mebibyte(1 << 20, 'x'), blanks(1 << 20, ' ');
    // The prefix is bound to the main namespace, so these are the same cells to an XML parser; a
    // count that looks only for the plain tag name would miss them.
    std::string thousandCells = "<row>", prefixedCells = "<x:row xmlns:x='" + kMainNamespace + "'>";
    for (int column = 0; column < 1000; ++column) thousandCells += "<c/>", prefixedCells += "<x:c/>";
    thousandCells += "</row>", prefixedCells += "</x:row>";
    std::string longestOfExcel;
    for (int character = 0; character < 32'767; ++character) longestOfExcel += "螺";
    const struct {
        const char* name;
        const char* part;
        const char* marker;  // What the content goes in front of.
        // Written as often as the next field says: 1000 cells times 10'001 makes 10'001'000. The
        // text in pieces has runs of only 1000 characters each, so a limit per run would not stop
        // its two million.
        std::string content;
        std::uint32_t repeats;
        std::string shown;  // In the first row of data, when the file is loaded.
    } cases[] = {
        {"a text of 500 MB", kStrings, "Nut", mebibyte, 500},
        {"a text of 2 MB in pieces", kStrings, "<t>Nut", "<r><t>" + mebibyte.substr(0, 1000) + "</t></r>",
         2000},
        {"Excel's longest text", kStrings, "Nut", "&#x87BA;", 32'767, longestOfExcel + "Nut"},
        {"1000 MB of blanks", kSheet, "<sheetData>", blanks, 1000},
        {"ten million cells", kSheet, "</sheetData>", thousandCells, 10'001},
        {"ten million cells under a prefix", kSheet, "</sheetData>", prefixedCells, 10'001},
    };
    for (const auto& [name, part, marker, content, repeats, shown] : cases) {
        const auto file = folder / (std::string(name) + ".xlsx");
        test::WriteInflatingWorkbook(file, sound, part, marker, content, repeats);
        Workbook workbook;
        workbook.SetText({0, 0}, "kept");
        // A case without an expected text is one that must be refused. The longest text must pass:
        // its markup takes eight bytes a character, so the limit cannot be as tight as 32'767
        // bytes.
        EXPECT_EQ(workbook.Load(file), shown.empty() ? TooLarge : Done) << name;
        EXPECT_EQ(workbook.DisplayText({0, 0}), shown.empty() ? "kept" : "name") << name;
        EXPECT_EQ(workbook.DisplayText({1, 0}), shown) << name;
    }
}

// The engine drops a cell that holds something but has no reference, warning about each one: over a whole
// sheet of them, for minutes of processor time. Those that hold nothing it passes over.
TEST(WorkbookFiles, AreRefusedAtOnceWithCellsOutOfPlace) {
    const test::TempFolder folder;
    const auto sound = folder / "sound.xlsx";
    Workbook exported;
    exported.SetText({0, 0}, "name");
    exported.SetText({1, 0}, "Nut");
    ASSERT_EQ(exported.Save(sound), Done);
    // Of processor time, which a busy machine does not add to. The engine took 160 s over the ten million.
    constexpr double kMaxSeconds = 20;

    // With the file's own, below the limit on cells. The engine reads them in some 20 s when they have
    // their references.
    std::string thousandValues = "<row>";
    // The cells have a type and a value but no reference. Repeated 9'999 times they stay just
    // under ten million, so the file must be refused as damaged and not as too large.
    for (int column = 0; column < 1000; ++column) thousandValues += "<c t='n'><v>1</v></c>";
    thousandValues += "</row>";
    const struct {
        const char* name;
        std::string cells;
        std::uint32_t repeats;
        // The two accepted cases mark the border: empty cells may lack a reference, and a
        // reference counts wherever it stands in the tag, even with spaces around its equals sign
        // and after a quoted > that does not end the tag.
        platform::WorkbookResult result;
    } cases[] = {
        {"a value", "<row><c><v>1</v></c></row>", 1, Damaged},
        {"a formula", "<row><c><f>1+1</f></c></row>", 1, Damaged},
        {"a text of its own", "<row><c t='inlineStr'><is><t>x</t></is></c></row>", 1, Damaged},
        {"a value after a placed cell", "<row r='9'><c r='A9'><v>1</v></c><c><v>2</v></c></row>", 1, Damaged},
        {"ten million values", thousandValues, 9'999, Damaged},
        {"nothing", "<row r='9'><c/><c s='0'></c><c t='n'/><c r='D9'><v>4</v></c></row>", 1, Done},
        {"a reference after other attributes", "<row r='9'><c t='n' x='a>b' r = 'B9'><v>7</v></c></row>", 1,
         Done},
    };
    for (const auto& [name, cells, repeats, result] : cases) {
        const auto file = folder / (std::string(name) + ".xlsx");
        test::WriteInflatingWorkbook(file, sound, "xl/worksheets/sheet1.xml", "</sheetData>", cells, repeats);
        Workbook workbook;
        workbook.SetText({0, 0}, "kept");
        const auto start = platform::ThreadTime();
        EXPECT_EQ(workbook.Load(file), result) << name;
        const std::chrono::duration<double> took = platform::ThreadTime() - start;
        if (kTimesAreReal) {
            EXPECT_LT(took.count(), kMaxSeconds) << name;
        }
        // An accepted file replaces the text with its own header; a refused one, however late the
        // fault is found, must not.
        EXPECT_EQ(workbook.DisplayText({0, 0}), result == Done ? "name" : "kept") << name;
    }
}

}  // namespace
