/*
 * Drives a workbook in memory as an editor would: cells are typed, pasted, formatted, cleared,
 * moved and searched, and then read back as display text, edit text or copied text. Most steps
 * return a result code, compared with enumerators that are imported unqualified. Copying the whole
 * sheet serves as a compact dump, since it stops at the last used row and column.
 */
#include <gtest/gtest.h>

#include "platform/spreadsheet/workbook.h"
#include "tests/support/files.h"
#include "tests/support/workbooks.h"

namespace {

using platform::CellPosition;
using platform::CellRange;
using platform::Workbook;
using enum platform::WorkbookResult;

constexpr CellRange kFirstCell{0, 0, 0, 0};
constexpr CellRange kEverything{0, 0, platform::kSheetRows - 1, platform::kSheetColumns - 1};

TEST(WorkbookEditing, ReadsWhatIsTypedAndOffersItAgain) {
    const struct {
        // An apostrophe in front keeps the entry a text and is offered again, so that confirming
        // an edit does not turn 00042 into 42. In the UPPER formula the sum binds tighter than the
        // joining, hence A2.
        const char *typed, *shown, *edited;
    } cases[] = {
        {"12.50", "12.5", "12.5"},
        {"6901234567892", "6901234567892", "6901234567892"},
        {"'00042", "00042", "'00042"},
        {"'=1+1", "=1+1", "'=1+1"},
        {"=UPPER(\"a\")&1+1", "A2", "=UPPER(\"a\")&1+1"},
        {"2024-3-5", "2024/3/5", "2024/3/5"},
        {"2024/3/5 13:30", "2024/3/5 13:30:00", "2024/3/5 13:30:00"},
        {"=DATE(2024,3,5)", "2024/3/5", "=DATE(2024,3,5)"},
        {"=1/0", "#DIV/0!", "=1/0"},
    };
    Workbook workbook;
    for (int row = 0; const auto& [typed, shown, edited] : cases) {
        ASSERT_EQ(workbook.Enter({row, 0}, typed), Done);
        EXPECT_EQ(workbook.DisplayText({row, 0}), shown);
        // Case is ignored, as only the spelling of a formula's names may change. The row advances
        // here, in its last use for the case.
        EXPECT_STRCASEEQ(workbook.EditText({row++, 0}).c_str(), edited);
    }
}

TEST(WorkbookEditing, UndoesAndRedoesEveryKindOfStep) {
    Workbook workbook;
    const CellRange columnA[] = {{0, 0, platform::kSheetRows - 1, 0}};
    const auto shown = [&] { return workbook.DisplayText({0, 0}) + "|" + workbook.DisplayText({0, 1}); };
    std::vector<std::string> states = {shown()};
    const auto step = [&](platform::WorkbookResult result, const std::string& expected) {
        EXPECT_EQ(result, Done);
        EXPECT_EQ(shown(), expected);
        states.push_back(expected);
    };
    step(workbook.Paste(kFirstCell, "4\t=A1*2"), "4|8");
    step(workbook.Enter({0, 0}, "21"), "21|42");
    step(workbook.SetNumberFormat(columnA, "00000"), "00021|42");
    // B1 still holds its formula, which reads the emptied A1 as zero; only the next step clears
    // the formula too.
    step(workbook.Clear(columnA), "|0");
    step(workbook.Clear({&kEverything, 1}), "|");

    // The last state is the one already shown, so going back starts one before it. Six states make
    // five undos, and the sixth must fail.
    for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
        EXPECT_TRUE(workbook.Undo());
        EXPECT_EQ(shown(), *state);
    }
    EXPECT_FALSE(workbook.Undo());
    for (auto state = states.begin() + 1; state != states.end(); ++state) {
        EXPECT_TRUE(workbook.Redo());
        EXPECT_EQ(shown(), *state);
    }
    EXPECT_FALSE(workbook.Redo());
}

TEST(WorkbookEditing, ExchangesTextWithOtherPrograms) {
    Workbook workbook;
    // Quotes enclose a cell only if they open it and close it properly, so the inch mark and the
    // quoted a followed by b stay literal. The final line break adds no third row.
    ASSERT_EQ(workbook.Paste(kFirstCell, "\"two\nlines, \"\"quoted\"\"\"\t5\" nail\r\n\"a\"b\r\n"), Done);
    EXPECT_EQ(workbook.DisplayText({0, 0}), "two\nlines, \"quoted\"");
    EXPECT_EQ(workbook.Copy(kEverything), "\"two\nlines, \"\"quoted\"\"\"\t5\" nail\n\"\"\"a\"\"b\"\t\n");

    // One cell fills a whole column only as far as there is content.
    ASSERT_EQ(workbook.Paste({0, 0, platform::kSheetRows - 1, 0}, "x"), Done);
    EXPECT_EQ(workbook.Copy(kEverything), "x\t5\" nail\nx\t\n");
    EXPECT_EQ(workbook.Paste(CellRange::Of({platform::kSheetRows - 1, 0}), "1\n2"), OutsideSheet);

    // One text in the last cell stretches the used area over the whole sheet, which is then too
    // much to copy or fill.
    workbook.SetText({kEverything.bottom, kEverything.right}, "stray");
    EXPECT_EQ(workbook.Copy(kEverything), std::nullopt);
    EXPECT_EQ(workbook.Paste(kEverything, "x"), TooManyCells);
}

TEST(WorkbookEditing, CopiesAndMovesFormulasWithTheirFormats) {
    Workbook workbook;
    const CellRange formula = CellRange::Of({0, 1});
    ASSERT_EQ(workbook.Paste(kFirstCell, "1\t=A1*2\n2\n3"), Done);
    ASSERT_EQ(workbook.SetNumberFormat({&formula, 1}, "000"), Done);
    // Paste gets only text, yet formula and format follow, so the workbook has to know its own
    // copy again. Copied to B2 and B3, the formula reads A2 and A3 and gives 004 and 006; cut and
    // moved to C3, it still reads A1 and gives 002.
    ASSERT_EQ(workbook.Paste({1, 1, 2, 1}, workbook.Copy(formula).value()), Done);
    std::string text;
    ASSERT_EQ(workbook.Cut(formula, text), Done);
    ASSERT_EQ(workbook.Paste(CellRange::Of({2, 2}), text), Done);
    EXPECT_EQ(workbook.Copy(kEverything), "1\t\t\n2\t004\t\n3\t006\t002\n");
}

TEST(WorkbookEditing, KeepsMergedCellsAndArrayFormulasWhole) {
    const test::TempFolder folder;
    const auto file = folder / "a.xlsx";
    test::WriteWorkbook(file, R"([["S", [["title"], [{"formula": "={1,2}"}]]]])");
    test::EditWorkbookPart(file, "xl/worksheets/sheet1.xml", "<f>(.*</sheetData>)",
                           "<f t='array' ref='A2:B2'>\\1<mergeCells><mergeCell ref='A1:B1'/></mergeCells>");
    Workbook workbook;
    ASSERT_EQ(workbook.Load(file), Done);
    EXPECT_EQ(workbook.Enter({1, 1}, "x"), SplitsCells);
    EXPECT_EQ(workbook.Paste(CellRange::Of({0, 1}), "x\ty"), SplitsCells);

    const CellRange columnA[] = {{0, 0, 0, 0}};
    ASSERT_EQ(workbook.Clear(columnA), Done);
    ASSERT_EQ(workbook.Clear({&kEverything, 1}), Done);
    while (workbook.Undo()) continue;
    // Undoing must bring back the array over both of its cells as well as the merge, not just the
    // texts.
    EXPECT_EQ(workbook.Copy(kEverything), "title\t\n1\t2\n");
    EXPECT_EQ(workbook.Look({0, 1}).merge, (CellRange{0, 0, 0, 1}));
}

TEST(WorkbookEditing, FindsDisplayTextsRowByRowAndGoesRound) {
    Workbook workbook;
    // The formula shows NUT, so a search for nut finds it while one for upper finds nothing.
    // Searching starts after the given cell and comes to that cell last.
    ASSERT_EQ(workbook.Paste(kFirstCell, "Bolt\tnut\n=UPPER(B1)\tM6 BOLT\nbolts"), Done);
    EXPECT_EQ(workbook.Find("bolt", {0, 0}), (CellPosition{1, 1}));
    EXPECT_EQ(workbook.Find("bolt", {2, 0}), (CellPosition{0, 0}));
    EXPECT_EQ(workbook.Find("nut", {0, 1}), (CellPosition{1, 0}));
    EXPECT_EQ(workbook.Find("upper", {0, 0}), std::nullopt);
}

}  // namespace
