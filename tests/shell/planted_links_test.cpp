// Links planted in the library's folders, by hand or by an unpacked archive, that lead to somebody else's
// files: no operation and no picture address may read, write or move those.
#include "paths/strings/base64.h"
#include "shell/library/image_gallery.h"
#include "shell/library/label_library.h"
#include "shell/provider/addresses.h"
#include "shell/provider/resource_provider.h"
#include "tests/shell/library_fixture.h"
#include "tests/support/fonts.h"

namespace {

namespace fs = std::filesystem;
using enum LabelTree;
using test::Said;
using test::WriteFile;

// The library and the gallery are built once for the whole test, over a path whose contents Plant
// replaces before each row. The outside folder stands beside Files, so a link into it leaves the
// library while the test can still compare what lies there.
class PlantedLinks : public test::FilesFolderTest {
protected:
    // A category, a label, a thumbnail and a picture that are links, and a link to a folder of pictures.
    void Plant() const {
        // Removing both folders undoes what an earlier row renamed, wrote or deleted, and frees
        // the names: creating a link where one already exists throws. remove_all takes away a link
        // itself and does not follow it.
        fs::remove_all(m_files);
        fs::remove_all(m_outside);
        // Each file holds its own name as content, so an answer that leaks one tells which. The
        // three endings suit a label, its thumbnail and a gallery picture.
        for (const char* name : {"secret.kdwx", "secret.kdwx.png", "secret.png"})
            WriteFile(m_outside / name, name);
        // Making a link does not make the folders above it, hence the parent first. The link
        // itself must not be created as a folder beforehand.
        for (const char* category : {"UserLabels/linked", "SysLabels/linked", "UserImages/linked"}) {
            fs::create_directories((m_files / category).parent_path());
            fs::create_directory_symlink(m_outside, m_files / category);
        }
        // The label "link" is a link itself. The label "real" is a file of the library's own with
        // only its thumbnail linked, so it must be listed, moved and copied while that picture is
        // never read.
        const std::pair<const char*, const char*> links[] = {
            {"UserLabels/c/link.kdwx", "secret.kdwx"},
            {"UserLabels/c/link.kdwx.png", "secret.kdwx.png"},
            {"UserLabels/c/real.kdwx.png", "secret.kdwx.png"},
            {"SysLabels/s/link.kdwx", "secret.kdwx"},
            {"UserImages/link.png", "secret.png"},
        };
        // A link keeps its target as written, and a relative one would be looked up from the
        // link's own folder, so the program folder's path has to be absolute.
        for (const auto& [link, target] : links) {
            fs::create_directories((m_files / link).parent_path());
            fs::create_symlink(m_outside / target, m_files / link);
        }
        // These are the only things in the user tree that are no links: one label to work on, and
        // an empty category as the target of moves and copies.
        WriteFile(m_files / "UserLabels/c/real.kdwx", "mine");
        fs::create_directories(m_files / "UserLabels/d");
    }

    // The outside's files with their contents.
    std::map<std::string, std::string> Outside() const {
        // The path is the key, so a file that was added, removed or renamed makes the maps differ
        // just as changed content does.
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::recursive_directory_iterator(m_outside)) {
            contents[entry.path()] = test::ReadFile(entry);
        }
        return contents;
    }

    // The body as text, or "passed on" if the callback is not called. The callback writes to a
    // local variable, so this suits only requests that are answered before OnRequest returns,
    // unlike a print.
    std::string Get(std::string_view url) const {
        const WebFileStore webFiles;
        PrintWorkers workers;
        const RequestDumpResourceProvider provider({std::string(kDefaultSiteAddress),
                                                    m_files,
                                                    webFiles,
                                                    platform::AsBytes("default"),
                                                    {test::Fonts(), {}},
                                                    workers});
        std::string answer = "passed on";
        provider.OnRequest({"GET", std::string(url)}, [&](const ResourceResponse& response) {
            answer = platform::AsText(response.body);
        });
        return answer;
    }

    // Each category with its labels: "c: a b; d:".
    static std::string Names(const Json::Value& tree) {
        // A category without labels still leaves its colon, and a missing "labels" member reads as
        // null, which loops zero times. So categories c with "real" and d with nothing give "c:
        // real; d:", and the plain list of classes gives "c:; d:".
        std::string names;
        for (const Json::Value& category : tree) {
            names += (names.empty() ? "" : "; ") + category["name"].asString() + ":";
            for (const Json::Value& label : category["labels"]) names += " " + label["name"].asString();
        }
        return names;
    }

    // The content is always "new", which the row that saves over c/link reads back from the file.
    BridgeResult Save(std::u16string_view category, std::u16string_view label, SaveMode mode) const {
        return m_library.SaveLabel(mode, category, label, Base64Encode(platform::AsBytes("new")),
                                   test::Fonts());
    }

    const fs::path m_outside = m_program / "outside";
    const LabelLibrary m_library{m_files};
    const ImageGallery m_gallery{m_files};
};

TEST_F(PlantedLinks, LeadNowhereOutsideTheLibrary) {
    Plant();
    // One record serves all rows, because Plant lays out the same files every time.
    const auto before = Outside();
    const LabelLibrary& library = m_library;
    const auto said = [](const BridgeResult& result) { return Said(result); };

    // The rows hold functions, not results, since each call has to happen after the planting for
    // its own row.
    const std::pair<std::function<std::string()>, std::string> cases[] = {
        {[&] { return Names(library.GetLabels(User).data); }, "c: real; d:"},
        {[&] { return Names(library.GetLabels(System).data); }, "s:"},
        {[&] { return Names(library.GetClasses().data); }, "c:; d:"},
        {[&] { return said(library.GetLabelFile(User, u"linked", u"secret")); }, "500 标签不存在！"},
        {[&] { return said(library.GetLabelFile(User, u"c", u"link")); }, "500 标签不存在！"},
        {[&] { return said(library.GetLabelFile(System, u"linked", u"secret")); }, "500 标签不存在！"},
        {[&] { return said(library.GetLabelFile(System, u"s", u"link")); }, "500 标签不存在！"},
        {[&] { return said(library.IsLabelExist(u"linked", u"secret")); }, "0 标签不存在！"},
        {[&] { return said(library.IsLabelExist(u"c", u"link")); }, "0 标签不存在！"},
        {[&] { return Get("https://thumb/user/linked/secret"); }, "default"},
        {[&] { return Get("https://thumb/user/c/link"); }, "default"},
        {[&] { return Get("https://thumb/user/c/real"); }, "default"},
        {[&] { return Get("https://thumb/sys/linked/secret"); }, "default"},
        {[&] { return Get("https://thumb/icon/link.png"); }, "default"},
        {[&] { return Get("https://thumb/icon/linked/secret.png"); }, "default"},
        {[&] { return std::to_string(m_gallery.GetUserImages().data.size()); }, "0"},
        {[&] { return said(Save(u"linked", u"secret", SaveMode::Save)); }, "500 保存标签出错！"},
        {[&] { return said(Save(u"linked", u"new", SaveMode::Import)); }, "500 保存标签出错！"},
        {[&] {
             // ReadFile follows links, so "new" in the library together with an unchanged outside
             // shows that saving replaces the link by a file and does not write through it.
             // Importing in the next row refuses instead: there a link counts as a taken name,
             // although IsLabelExist does not find the label.
             const std::string answer = said(Save(u"c", u"link", SaveMode::Save));
             return answer + " " + test::ReadFile(m_files / "UserLabels/c/link.kdwx");
         },
         "0 c/link new"},
        {[&] { return said(Save(u"c", u"link", SaveMode::Import)); }, "500 标签名称重复！"},
        {[&] { return said(library.RenameLabel(u"linked", u"secret", u"renamed")); }, "500 标签不存在！"},
        {[&] { return said(library.RenameLabel(u"c", u"link", u"renamed")); }, "500 标签不存在！"},
        {[&] { return said(library.RenameLabel(u"c", u"real", u"renamed")); }, "0 成功"},
        {[&] { return said(library.MoveLabel(u"linked", u"secret", u"d")); }, "500 标签不存在！"},
        {[&] { return said(library.MoveLabel(u"c", u"real", u"linked")); }, "500 目标类别不存在！"},
        {[&] { return said(library.MoveLabel(u"c", u"real", u"d")); }, "0 成功"},
        {[&] { return said(library.CopyLabel(User, u"linked", u"secret", u"d", u"x")); },
         "500 源标签不存在！"},
        {[&] { return said(library.CopyLabel(User, u"c", u"link", u"d", u"x")); }, "500 源标签不存在！"},
        {[&] { return said(library.CopyLabel(System, u"linked", u"secret", u"d", u"x")); },
         "500 源标签不存在！"},
        {[&] { return said(library.CopyLabel(System, u"s", u"link", u"d", u"x")); }, "500 源标签不存在！"},
        {[&] { return said(library.CopyLabel(User, u"c", u"real", u"linked", u"x")); },
         "500 目标类别不存在！"},
        {[&] {
             // The label is copied but its linked thumbnail is not, so nothing is read for
             // x.kdwx.png and the expected text ends with the space.
             const std::string answer = said(library.CopyLabel(User, u"c", u"real", u"d", u"x"));
             return answer + " " + test::ReadFile(m_files / "UserLabels/d/x.kdwx.png");
         },
         "0 成功 "},
        {[&] { return said(library.DeleteLabel(u"linked", u"secret")); }, "500 标签不存在！"},
        {[&] { return said(library.DeleteLabel(u"c", u"link")); }, "0 成功"},
        {[&] { return said(library.DeleteClass(u"linked")); }, "0 成功"},
        {[&] { return said(library.RenameClass(u"linked", u"renamed")); }, "0 成功"},
        {[&] { return said(m_gallery.DeleteImage(u"link.png")); }, "0 成功"},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        // Without a fresh planting the rows would depend on each other: once "real" is renamed,
        // the later row that moves it would not find it.
        Plant();
        EXPECT_EQ(cases[row].first(), cases[row].second) << "row " << row;
        // Needed also where the answer is a success: deleting or renaming "linked" may touch the
        // link, but not the files behind it.
        EXPECT_EQ(Outside(), before) << "row " << row;
    }

    // The folder itself may stand elsewhere: its owner chose where.
    fs::remove_all(m_files / "UserLabels");
    // Now the tree's root is the link, and everything below it has to work as usual. The loose
    // secret files left in the folder by the last planting must not appear as categories.
    fs::create_directory_symlink(m_outside, m_files / "UserLabels");
    WriteFile(m_outside / "c d/标签 1.kdwx", "mine");
    EXPECT_EQ(Names(library.GetLabels(User).data), "c d: 标签 1");
    // Moving does not create the target category, so the same move fails before NewClass and
    // succeeds after it.
    EXPECT_EQ(Said(library.MoveLabel(u"c d", u"标签 1", u"c")), "500 目标类别不存在！");
    EXPECT_EQ(Said(library.NewClass(u"c")), "0 成功");
    EXPECT_EQ(Said(library.MoveLabel(u"c d", u"标签 1", u"c")), "0 成功");
    // Read by the outside path, not through the link, to show that the move took place in the
    // folder the link leads to.
    EXPECT_EQ(test::ReadFile(m_outside / "c/标签 1.kdwx"), "mine");
}

}  // namespace
