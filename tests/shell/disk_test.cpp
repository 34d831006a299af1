/*
 * Fills a temporary cache folder, clears it and checks what went and what stayed.
 */
#include "shell/library/disk.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace {

TEST(CacheFolder, ClearingSparesLocalStorageAndHiddenFolders) {
    // The flag tells whether the file survives: Local Storage is spared at the top level in this
    // exact case, and so are hidden folders.
    const std::pair<const char*, bool> files[] = {
        {"file", false},
        {".file", false},
        {"pages/deep/file", false},
        {"local storage/file", false},
        {"pages/Local Storage/file", false},
        {"Local Storage/file", true},
        {".hidden/file", true},
    };
    const test::TempFolder cache;
    for (const auto& [name, stays] : files) test::WriteFile(cache / name, "x");
    // Its own name is not hidden, so the link goes while the folder behind it stays.
    std::filesystem::create_symlink(".hidden", cache / "link");

    ClearCacheFolder(cache.Path());
    for (const auto& [name, stays] : files) EXPECT_EQ(Exists(cache / name), stays) << name;
    EXPECT_FALSE(Exists(cache / "pages") || Exists(cache / "link"));

    test::WriteFile(cache / ".hidden/.inner/file", "x");
    // The hidden folder inside remains, so the deletion is not complete.
    EXPECT_FALSE(DeletePathRecursive(cache / ".hidden"));
    EXPECT_FALSE(Exists(cache / ".hidden/file"));
    EXPECT_TRUE(Exists(cache / ".hidden/.inner/file"));
}

}  // namespace
