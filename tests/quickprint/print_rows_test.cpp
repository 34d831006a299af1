/*
 * Checks how sheet rows become JSON objects keyed by the texts of the header row. Workbooks are
 * filled in memory, from a field list or from nested vectors, and rows are then asked for by a
 * choice and a selection. Results are mostly compared as exact strings, so order, repeats and
 * blanks count.
 */
#include "quickprint/rows/print_rows.h"

#include <gtest/gtest.h>

#include "platform/json/json.h"
#include "quickprint/rows/header_row.h"

namespace quickprint {
namespace {

using platform::CellRange;
using platform::Workbook;

void Fill(Workbook& workbook, const std::vector<std::vector<std::string>>& rows) {
    for (int row = 0; row < std::ssize(rows); ++row)
        for (int column = 0; column < std::ssize(rows[row]); ++column)
            workbook.SetText({row, column}, rows[row][column]);
}

TEST(HeaderRow, ComesFromTheFieldList) {
    const std::pair<const char*, const char*> cases[] = {
        {R"( [ "名称", "unit price" ,"=1+1"] )", "名称|unit price|=1+1|"},
        {"a,007,c", "a|007|c|"},
        {" one name ", "one name|||"},
        {"a,,c", "a||c|"},
        {"[]", "|||"},
    };
    for (const auto& [list, expected] : cases) {
        Workbook workbook;
        WriteHeaderRow(workbook, list);
        std::string header;
        for (int column = 0; column < 3; ++column) header += workbook.DisplayText({0, column}) + '|';
        EXPECT_EQ(header, expected);
    }
}

TEST(PrintRows, EachButtonChoosesItsRows) {
    Workbook workbook;
    Fill(workbook, {{"n", "", "beyond the header"}, {"1"}, {"2"}, {"3"}, {" ", "", "x"}, {"5"}});
    const CellRange wholeColumn{0, 2, platform::kSheetRows - 1, 2};
    const struct {
        RowChoice choice;
        Selection selection;
        // Ranges give first row, first column, last row, last column. In the cases for One, the
        // topmost row of ranges and focus comes out: 3 to 5, 2 and 3 give 2. Selected takes the
        // first row of each range, in order and with repeats, and drops it if it is the header.
        // Range runs from the topmost row to the lowest, gaps included.
        std::vector<std::string> rows;
    } cases[] = {
        {RowChoice::One, {{{3, 0, 5, 0}, {2, 1, 2, 1}}, {3, 0}}, {"2"}},
        {RowChoice::One, {{{3, 0, 3, 0}}, {1, 0}}, {"1"}},  // The focused cell counts.
        {RowChoice::All, {{{5, 0, 5, 0}}, {5, 0}}, {"1", "2", "3"}},
        {RowChoice::Selected, {{{5, 0, 5, 0}, {1, 0, 3, 0}, {1, 1, 1, 1}}, {2, 0}}, {"5", "1", "1"}},
        {RowChoice::Range, {{{6, 0, 6, 0}, {3, 0, 3, 0}}, {3, 0}}, {"3", "", "5", ""}},
        // The header is never a row of data, also where the cursor stands at first.
        {RowChoice::Range, {{wholeColumn}, {0, 2}}, {"1", "2", "3", "", "5"}},
        {RowChoice::Range, {{{0, 0, 2, 1}}, {0, 0}}, {"1", "2"}},
        {RowChoice::Range, {{{0, 0, 0, 0}}, {0, 0}}, {}},
        {RowChoice::Selected, {{{0, 0, 3, 0}, {2, 0, 2, 0}, {0, 1, 0, 1}}, {0, 1}}, {"2"}},
        {RowChoice::Selected, {{{0, 0, 0, 0}}, {0, 0}}, {}},
    };
    for (const auto& [choice, selection, rows] : cases) {
        std::string expected;
        for (const std::string& row : rows)
            expected += (expected.empty() ? "" : ",") + (R"({"n":")" + row + "\"}");
        EXPECT_EQ(QuickPrintRows(workbook, choice, selection), '[' + expected + ']');
    }
}

TEST(PrintRows, WithoutAHeaderRowsAreEmpty) {
    Workbook workbook;
    // The empty first row names no columns, so rows asked for by range become empty objects, even
    // the one that holds a text, while All finds nothing to take.
    Fill(workbook, {{}, {"1"}});
    const Selection selection{{{1, 0, 2, 0}}, {1, 0}};
    EXPECT_EQ(QuickPrintRows(workbook, RowChoice::Range, selection), "[{},{}]");
    EXPECT_EQ(QuickPrintRows(workbook, RowChoice::All, selection), "[]");
}

TEST(PrintRows, TextsAreTrimmedEscapedAndWhole) {
    Workbook workbook;
    const std::string awkward = "say \"5\\6\"\n\x1D 螺栓";
    const std::string longText(20'000, 'x');
    // A header cell of blanks is trimmed to an empty key but still counts as a column, and so does
    // the one after it. An entirely empty cell ends the header, as in the test of the choices.
    Fill(workbook, {{" a \"b\" ", "  ", "long"}, {"\t" + awkward + " ", "under blanks", longText}});

    const auto rows = platform::ParseJson(QuickPrintRows(workbook, RowChoice::All, {}));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0]["a \"b\""], awkward);
    EXPECT_EQ((*rows)[0][""], "under blanks");
    EXPECT_EQ((*rows)[0]["long"], longText);
}

}  // namespace
}  // namespace quickprint
