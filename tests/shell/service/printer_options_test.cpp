/*
 * Writes printer options to an ini file and reads them back, comparing the exact text once and
 * then the separation of sections whose names contain the format's own characters.
 */
#include "shell/printing/printer_options.h"

#include <gmock/gmock.h>

#include "tests/support/files.h"

namespace {

TEST(PrinterOptions, AreStoredAsThePrintServiceReadsThem) {
    const test::TempFolder folder;
    // A file that does not exist reads as the default options.
    EXPECT_EQ(ReadPrinterOptions(folder / "a.ini", u"仓库"), PrinterOptions());
    ASSERT_TRUE(WritePrinterOptions(folder / "a.ini", u"仓库", {.singleColor = 1}));
    EXPECT_EQ(test::ReadFile(folder / "a.ini"),
              "[仓库]\nType=LOCAL\nLangSet=0\nAutoAdaptive=0\nSingleColor=1\n");
}

TEST(PrinterOptions, NoNameReachesAnotherPrintersSection) {
    const test::TempFolder folder;
    // A] and A%5D would share a section if the bracket were escaped but the percent sign were not.
    // The names with line breaks would open a section of their own if written as they are.
    const std::u16string names[] = {u"A",  u"A]", u"A%5D", u"[A]", u"B]\n[A", u"A]\r\nLangSet=9\n[C",
                                    u" A", u"A=1"};
    int number = 0;
    // All names are written before the first is read, so a name that landed in another's section
    // would replace its number.
    for (const auto& name : names) ASSERT_TRUE(WritePrinterOptions(folder / "a.ini", name, {++number, 1, 0}));
    number = 0;
    for (const auto& name : names) {
        EXPECT_EQ(ReadPrinterOptions(folder / "a.ini", name), (PrinterOptions{++number, 1, 0})) << number;
    }
}

}  // namespace
