/*
 * Checks which folders are chosen for documents and for runtime files, by pointing HOME and the
 * XDG variables at temporary folders and changing what these hold between calls.
 */
#include "platform/files/folders.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/scoped_variable.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(Folders, DocumentsFollowTheDesktopsSetting) {
    const test::TempFolder home;
    const test::ScopedVariable homeVariable("HOME", home.Path());
    const test::ScopedVariable config("XDG_CONFIG_HOME", "");
    // Home itself is the last resort; an existing Documents folder comes before it, and the entry
    // in user-dirs.dirs, with its $HOME replaced, before both.
    EXPECT_EQ(DocumentsFolder(), home.Path());
    fs::create_directory(home / "Documents");
    EXPECT_EQ(DocumentsFolder(), home / "Documents");
    fs::create_directory(home / "文档");
    test::WriteFile(home / ".config/user-dirs.dirs",
                    "XDG_MUSIC_DIR=\"/m\"\nXDG_DOCUMENTS_DIR=\"$HOME/文档\"\n");
    EXPECT_EQ(DocumentsFolder(), home / "文档");
}

TEST(Folders, ARuntimeFolderThatOthersCanReachIsNotUsed) {
    const test::TempFolder base;
    const test::ScopedVariable runtime("XDG_RUNTIME_DIR", base.Path());
    EXPECT_EQ(RuntimeFolder(), base / "tessaly");

    // The very folder accepted above is refused once it is reached through a symbolic link.
    fs::rename(base / "tessaly", base / "elsewhere");
    fs::create_symlink("elsewhere", base / "tessaly");
    EXPECT_NE(RuntimeFolder(), base / "tessaly");

    fs::remove(base / "tessaly");
    fs::rename(base / "elsewhere", base / "tessaly");
    fs::permissions(base / "tessaly", fs::perms::all);
    EXPECT_NE(RuntimeFolder(), base / "tessaly");
}

}  // namespace
}  // namespace platform
