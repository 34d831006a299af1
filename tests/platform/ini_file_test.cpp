/*
 * Checks that an ini file is read leniently, that writing changes no more than the keys given, and
 * that any name can serve as a section, even when several threads write at once.
 */
#include "platform/files/ini_file.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/files.h"

namespace platform {
namespace {

TEST(IniFile, ReadsAndKeepsWhatAPersonWrote) {
    const test::TempFolder folder;
    test::WriteFile(folder / "a.ini",
                    "\xEF\xBB\xBF[Settings]\r\n;Site=old\r\n site = https://a.example/?x=1 \r\n"
                    "Path=\"/opt/a b\"\r\n\r\n[Other] ; a remark\nCount=12 labels\nWord=yes");
    const IniFile file(folder / "a.ini");
    EXPECT_EQ(file.Get("Settings", "Site"), "https://a.example/?x=1");
    EXPECT_EQ(file.Get("SETTINGS", "Path"), "/opt/a b");
    EXPECT_EQ(file.GetInt("Other", "Count"), 12);
    // A value that is there but has no number gives 0; the default is only for a missing key, as
    // below.
    EXPECT_EQ(file.GetInt("Other", "Word", 7), 0);
    EXPECT_EQ(file.GetInt("Settings", "Count", 7), 7);

    // Site is replaced where it stood, and Host goes after the section's last entry, before the
    // blank line. Untouched lines keep their \r\n.
    ASSERT_TRUE(file.Set("Settings", {{"Site", "new"}, {"Host", "h"}}));
    // The line break in the second value refuses the whole call, so Count keeps its old value too.
    EXPECT_FALSE(file.Set("Other", {{"Count", "1"}, {"Word", "x\n[Settings]"}}));
    EXPECT_EQ(test::ReadFile(folder / "a.ini"),
              "[Settings]\r\n;Site=old\r\nSite=new\nPath=\"/opt/a b\"\r\nHost=h\n\r\n"
              "[Other] ; a remark\nCount=12 labels\nWord=yes\n");
}

// These names would collide or break the file if they were trimmed or written as they stand.
TEST(IniFile, EveryNameGetsASectionOfItsOwn) {
    const std::string names[] = {"P",
                                 "P ",
                                 " P",
                                 "P]",
                                 "[P]",
                                 "P%5D",
                                 "P]\nKey=9\n[P",
                                 "P\r",
                                 "",
                                 "a=b;c",
                                 "标签打印机",
                                 std::string("P\0x", 3)};
    const test::TempFolder folder;
    const IniFile file(folder / "a.ini");
    {
        // The threads are joined at the end of this block, so all writing is done before the
        // reading starts.
        std::vector<std::jthread> writers;
        for (const std::string& name : names) {
            writers.emplace_back([&] {
                // The captured name refers to an element of the array, so its address gives its
                // index.
                EXPECT_TRUE(file.Set(name, {{"Key", std::to_string(&name - names)}}));
            });
        }
    }
    for (const std::string& name : names) EXPECT_EQ(file.GetInt(name, "Key", -1), &name - names) << name;
}

}  // namespace
}  // namespace platform
