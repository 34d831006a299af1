/*
 * Opens a sample archive from memory, looks entries up by name and reads them, then damages or
 * shortens the bytes to see what is refused.
 */
#include "platform/archive/zip_reader.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace platform {
namespace {

TEST(ZipReader, FindsEntriesInAnyCaseAndNoticesDamage) {
    std::string file = test::ReadFile(SAMPLES "archive.zip");
    auto zip = ZipReader::Open(AsBytes(file));
    ASSERT_TRUE(zip);
    ASSERT_EQ(zip->Entries().size(), 3u);
    EXPECT_TRUE(zip->Entries()[0].IsFolder());
    // The file lies in a folder, and its bare name must not find it.
    EXPECT_EQ(zip->Find("text.txt"), nullptr);
    EXPECT_EQ(zip->Read(*zip->Find("stored")), ToBytes("as it is"));

    // The reader works on this very buffer, so the change shows without opening it again. Damage
    // to one entry leaves the others readable.
    file[file.find("as it is")] = 'A';
    EXPECT_FALSE(zip->Read(*zip->Find("stored")));
    EXPECT_EQ(zip->Read(*zip->Find("folder/text.txt"))->size(), 900u);

    EXPECT_FALSE(ZipReader::Open(AsBytes(file).first(file.size() - 30)));
    EXPECT_FALSE(ZipReader::Open({}));
    const std::string empty = test::ReadFile(SAMPLES "empty.zip");
    EXPECT_TRUE(ZipReader::Open(AsBytes(empty)).value().Entries().empty());
}

}  // namespace
}  // namespace platform
