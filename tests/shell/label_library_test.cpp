/*
 * Exercises LabelLibrary on real folders and judges its calls by their answers and by what is left
 * on disk. Said gives an answer as its code and message, and where nothing may change, a Snapshot
 * from before is compared with one from after. Kills in mid-save are staged in child processes
 * that work on the same folder. The later tests also shrink the disk, race four threads for one
 * name and plant links that lead out of the labels folder.
 */
#include "shell/library/label_library.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <barrier>
#include <csignal>
#include <thread>

#include "paths/strings/base64.h"
#include "platform/files/durable.h"
#include "platform/graphics/picture_decoder.h"
#include "tests/shell/library_fixture.h"
#include "tests/shell/small_disk.h"
#include "tests/support/fonts.h"
#include "tests/support/sample_labels.h"
#include "tests/support/scanner.h"
#include "tests/support/scoped_variable.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using enum LabelTree;
using test::Column;
using test::ReadFile;
using test::Said;
using test::WriteFile;
using testing::ElementsAre;

class Library : public test::FilesFolderTest {
protected:
    // SaveLabel takes base64, so the bytes are encoded here. They need not be a label: content
    // that cannot be drawn is stored all the same, without a thumbnail.
    BridgeResult Save(std::u16string_view category, std::u16string_view label, std::string_view content = "x",
                      SaveMode mode = SaveMode::Save) const {
        return m_library.SaveLabel(mode, category, label, Base64Encode(platform::AsBytes(content)), m_fonts);
    }

    const PathLib::PathFontMap& m_fonts = test::Fonts();
    const LabelLibrary m_library{m_files};
    const fs::path m_user = m_files / "UserLabels";
};

TEST_F(Library, ALabelKeepsItsBytesAndItsThumbnailThroughItsLife) {
    const std::string archive(platform::AsText(test::MakeLabelArchive(test::ShippingLabel())));
    EXPECT_EQ(m_library.GetLabels(User).ToJson(),
              "{\n   \"data\" : [],\n   \"msg\" : \"成功\",\n   \"ret\" : 0\n}\n");
    EXPECT_EQ(Said(m_library.NewClass(u"旧")), "0 成功");
    EXPECT_EQ(Said(m_library.NewClass(u"物流")), "0 成功");
    EXPECT_EQ(Said(Save(u"旧", u"a.b", "not a label")), "0 旧/a.b");
    EXPECT_FALSE(m_library.ReadLabelThumbnail(User, u"旧/a.b"));
    EXPECT_EQ(Said(Save(u"旧", u"a.b", archive)), "0 旧/a.b");

    // Thirty characters is the limit, as 31 are refused further down. Dropping one and adding 2
    // keeps the copy's name at 30 as well.
    const std::u16string longest(30, u'长');
    const std::u16string copy = longest.substr(1) + u"2";
    // Each step works on what the last one left: 旧/a.b takes the long name, its class becomes 新,
    // the label moves to 物流 and is copied there, and the first of the two is deleted.
    EXPECT_EQ(Said(m_library.RenameLabel(u"旧", u"a.b", longest)), "0 成功");
    EXPECT_EQ(Said(m_library.RenameClass(u"旧", u"新")), "0 成功");
    EXPECT_EQ(Said(m_library.MoveLabel(u"新", longest, u"物流")), "0 成功");
    EXPECT_EQ(Said(m_library.CopyLabel(User, u"物流", longest, u"物流", copy)), "0 成功");
    EXPECT_EQ(Said(m_library.DeleteLabel(u"物流", longest)), "0 成功");
    WriteFile(m_user / "新/OLD.KDWX", "not listed, but somebody's work");
    EXPECT_EQ(Said(m_library.DeleteClass(u"新")), "500 该类别下存在标签，不能删除！");
    fs::remove(m_user / "新/OLD.KDWX");
    EXPECT_EQ(Said(m_library.DeleteClass(u"新")), "0 成功");
    EXPECT_EQ(m_library.IsLabelExist(u"物流", longest).data, 0);
    EXPECT_EQ(m_library.IsLabelExist(u"物流", copy).data, 1);
    // A thumbnail or temporary left behind by any step above would raise the count.
    EXPECT_EQ(Snapshot().size(), 5u) << "three folders, an archive and a thumbnail";

    const BridgeResult file = m_library.GetLabelFile(User, u"物流", copy);
    EXPECT_EQ(Said(file), "0 成功！");
    EXPECT_EQ(platform::AsText(Base64Decode(file.data.asString())), archive);
    const auto thumbnail =
        platform::DecodePicture(m_library.ReadLabelThumbnail(User, u"物流/" + copy).value());
    ASSERT_TRUE(thumbnail);
    test::KeepPicture(*thumbnail, "thumbnail");
    // A picture that still scans shows that the drawn thumbnail travelled with the label through
    // the renames, the move and the copy.
    EXPECT_FALSE(test::Scan(*thumbnail).empty());
}

// A thumbnail that outlives its design would show a label that is no longer there.
TEST_F(Library, ALabelThatCannotBeDrawnKeepsNoOlderThumbnail) {
    const std::string label(platform::AsText(test::MakeLabelArchive(test::ShippingLabel())));
    m_library.NewClass(u"c");
    ASSERT_EQ(Said(Save(u"c", u"saved over", label)), "0 c/saved over");
    ASSERT_TRUE(m_library.ReadLabelThumbnail(User, u"c/saved over"));
    // A thumbnail with no archive beside it does not make the name taken, so the import below goes
    // through and has to remove it.
    WriteFile(m_user / "c/imported.kdwx.png", "left by a label that was deleted by hand");

    EXPECT_EQ(Said(Save(u"c", u"saved over", "not a label")), "0 c/saved over");
    EXPECT_EQ(Said(Save(u"c", u"imported", "not a label", SaveMode::Import)), "0 c/imported");
    for (const char16_t* name : {u"c/saved over", u"c/imported"}) {
        EXPECT_FALSE(m_library.ReadLabelThumbnail(User, name)) << platform::ToUtf8(name);
    }
    EXPECT_EQ(Snapshot().size(), 5u) << "three folders and two archives";
}

TEST_F(Library, ListsEveryLabelInPinyinOrderWithItsTimeInUtc) {
    // In POSIX notation CST-8 lies eight hours ahead of UTC, so a local time would read 08:00:05
    // instead of the 00:00:05 expected below. tzset makes the C library take up the changed
    // variable.
    const test::ScopedVariable zone("TZ", "CST-8");
    tzset();
    // The two with an accent collate as equal.
    for (const char* name : {"中.kdwx", "波.kdwx", "啊 1.kdwx", "\u00E9.kdwx", "e\u0301.kdwx", ".x.kdwx",
                             "orphan.kdwx.png", "folder.kdwx/deep.kdwx", "../.hidden/a.kdwx", "../中文/x"}) {
        fs::create_directories(m_files / "SysLabels/仓库");
        WriteFile(m_files / "SysLabels/仓库" / name, "label");
    }
    const utimbuf time = {0, 1709596805};
    utime((m_files / "SysLabels/仓库/啊 1.kdwx").c_str(), &time);

    const Json::Value tree = m_library.GetLabels(System).data;
    // A hidden folder is no class, though the label .x inside a class is listed. 中文 holds no label
    // and still appears, with an empty array rather than null.
    EXPECT_THAT(Column(tree, "name"), ElementsAre("仓库", "中文"));
    // By pinyin a, bo, zhong, with the accented letters after them. Those two tie, and the order
    // expected is that of their bytes, 0x65 before 0xC3.
    EXPECT_THAT(Column(tree[0]["labels"], "name"),
                ElementsAre(".x", "啊 1", "波", "中", "e\u0301", "\u00E9"));
    EXPECT_EQ(tree[0]["labels"][1]["time"], "2024-03-05 00:00:05");
    EXPECT_EQ(tree[0]["labels"][1]["thumb"],
              "https://thumb/sys/%E4%BB%93%E5%BA%93/%E5%95%8A%201?time=20240305000005");
    EXPECT_EQ(tree[1]["labels"], Json::Value(Json::arrayValue));

    m_library.NewClass(u"mine");
    EXPECT_EQ(Said(m_library.CopyLabel(System, u"仓库", u"中", u"mine", u"a")), "0 成功");
    EXPECT_THAT(Column(m_library.GetClasses().data, "name"), ElementsAre("mine"));
    EXPECT_THAT(Column(m_library.GetLabels(User).data[0]["labels"], "thumb"),
                ElementsAre(testing::StartsWith("https://thumb/user/mine/a?time=")));
}

TEST_F(Library, ARefusalSaysWhyAndChangesNothing) {
    WriteFile(m_user / "c/a.kdwx", "first");
    WriteFile(m_user / "c/b.kdwx", "");
    WriteFile(m_user / "d/a.kdwx", "second");
    fs::create_directory(m_user / "empty");
    const auto before = Snapshot();

    const LabelLibrary& library = m_library;
    // Thirty-one dots break two rules at once, so the answer shows which is checked first: the
    // length for a new class name, the format for a label.
    const std::u16string tooLong(31, u'.');
    const std::string list = "名称不能包含任何下列字符:\r\n\\ / : * ? \" < > |";
    // The calls run in order while the array is built, all on the same folders, so a refusal that
    // changed something could also spoil later rows. Label b is empty, so it exists but fails to
    // read. In the last two rows the root is first missing, then a file, which cannot hold a
    // labels folder. The s suffix keeps embedded nulls in the names.
    const std::pair<BridgeResult, std::string> cases[] = {
        {library.NewClass(u""), "类别名称不能为空！"},
        {library.NewClass(tooLong), "类别名称超长！"},
        {library.NewClass(u".."), "类别" + list},
        {library.NewClass(u"x\0y"s), "类别" + list},
        {library.NewClass(u"c"), "类别目录已存在！"},
        {library.RenameClass(u"", u""), "原类别名称不能为空！"},
        {library.RenameClass(u".", u"x"), "原类别名称格式不正确！"},
        {library.RenameClass(u"..", u"x"), "原类别名称格式不正确！"},
        {library.RenameClass(u"..\0"s, u"x"), "原类别名称格式不正确！"},
        {library.RenameClass(u".old", u"x"), "原类别不存在！"},
        {library.RenameClass(u"c", tooLong), "新类别名称超长！"},
        {library.RenameClass(u"a.b", u"a.b"), "原类别名称和新类别名称不能相同！"},
        {library.RenameClass(u"c", u"a|b"), "新类别" + list},
        {library.RenameClass(u"c", u"empty"), "类别名称重复"},
        {library.DeleteClass(u".."), "类别名称格式不正确！"},
        {library.DeleteClass(u"\0"s), "类别名称格式不正确！"},
        {library.DeleteClass(u"x"), "类别不存在！"},
        {library.DeleteClass(u"c"), "该类别下存在标签，不能删除！"},
        {library.GetLabelFile(User, u"c\\..", u""), "类别名称格式不正确！"},
        {library.GetLabelFile(User, u"c", u"/etc/passwd"), "标签名称格式不正确！"},
        {library.GetLabelFile(System, u"c", u"a"), "标签不存在！"},
        {library.GetLabelFile(User, u"c", u"b"), "标签读取出错！"},
        {library.IsLabelExist(u"c", u""), "标签名称不能为空！"},
        {Save(u"c", tooLong), "标签名称格式不正确！"},
        {Save(u"c", std::u16string(31, u'a')), "标签名称超长！"},
        {Save(u"c", u"a.kdwx\0"s), "标签名称格式不正确！"},
        {Save(u"x", u"a"), "保存标签出错！"},
        {Save(u"c", u"a", "x", SaveMode::Import), "标签名称重复！"},
        {library.RenameLabel(u"c", u"", u""), "原标签名称不能为空！"},
        {library.RenameLabel(u"c", u"a", tooLong), "新标签名称格式不正确！"},
        {library.RenameLabel(u"c", u"a", u"a"), "原标签名称和新标签名称不能相同！"},
        {library.RenameLabel(u"c", u"a", u"a.b"), "新标签" + list},
        {library.RenameLabel(u"c", u"x", u"y"), "标签不存在！"},
        {library.RenameLabel(u"c", u"a", u"b"), "重命名标签失败！"},
        {library.MoveLabel(u"..", u"a", u"d"), "原类别名称格式不正确！"},
        {library.MoveLabel(u"c", u"a", u".."), "目标类别名称格式不正确！"},
        {library.MoveLabel(u"c", u"a", u"c"), "原类别名称和新类别名称不能相同！"},
        {library.MoveLabel(u"c", u"a", u"/tmp"), "新类别" + list},
        {library.MoveLabel(u"c", u"a", u"x"), "目标类别不存在！"},
        {library.MoveLabel(u"c", u"a", u"d"), "移动标签失败！"},
        {library.CopyLabel(User, u"c", u"a", u"d/..", u"x"), "目标类别名称格式不正确！"},
        {library.CopyLabel(User, u"c", u"a", u"d", u""), "目标标签名称不能为空！"},
        {library.CopyLabel(User, u"c", u"a", u"d", u"x?"), "目标标签" + list},
        {library.CopyLabel(System, u"c", u"a", u"d", u"x"), "源标签不存在！"},
        {library.CopyLabel(User, u"c", u"a", u"x", u"x"), "目标类别不存在！"},
        {library.CopyLabel(User, u"c", u"a", u"d", u"a"), "目标类别下存在同名标签！"},
        {library.CopyLabel(User, u"c", u"a", u"d", tooLong), "目标标签名称格式不正确！"},
        {library.CopyLabel(User, u"c", u"a", u"d", std::u16string(31, u'a')), "目标标签名称超长！"},
        {library.CopyLabel(User, u"c", u"a", u"d", std::u16string(300, u'a')), "目标标签名称超长！"},
        {library.DeleteLabel(u"c", u"x"), "标签不存在！"},
        {LabelLibrary(m_program / "no/such").NewClass(u"c"), "根目录不存在！"},
        {LabelLibrary(m_user / "c/a.kdwx").NewClass(u"c"), "上级类别目录不存在！"},
    };
    for (const auto& row : cases) EXPECT_EQ(Said(row.first), "500 " + row.second) << "row " << &row - cases;
    EXPECT_EQ(Snapshot(), before);
}

// Past a limit on file size the system kills the writer or, if the signal is ignored, fails the write.
TEST_F(Library, AFullDiskOrAKillInMidSaveLosesNothing) {
    WriteFile(m_user / "c/a.kdwx", "the old label");
    WriteFile(m_user / "c/big.kdwx", std::string(100'000, 'x'));
    const auto before = Snapshot();
    const Json::Value listing = m_library.GetLabels(User).data;
    // Runs in the child that EXPECT_EXIT starts, so the limits and the handler end with it and the
    // parent keeps its own.
    const auto saveTooMuch = [&](sighandler_t onLimit) {
        const rlimit small = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &small);
        setrlimit(RLIMIT_CORE, &small);
        std::signal(SIGXFSZ, onLimit);
        const bool refused =
            Said(Save(u"c", u"a", std::string(100'000, 'x'))) == "500 保存标签出错！" &&
            Said(m_library.CopyLabel(User, u"c", u"big", u"c", u"copy")) == "500 复制标签失败！";
        // A failed expectation in the child would not reach the parent, so the exit code carries
        // the verdict. _Exit also skips the exit handlers and static destructors inherited from
        // the parent.
        std::_Exit(refused ? 0 : 1);
    };

    EXPECT_EXIT(saveTooMuch(SIG_IGN), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Snapshot(), before);

    // SIGKILL cannot be caught, so no cleanup runs and a hidden temporary may stay behind. Hence
    // the label and the listing are compared here, not the whole Snapshot.
    EXPECT_EXIT(saveTooMuch([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadFile(m_user / "c/a.kdwx"), "the old label");
    EXPECT_EQ(m_library.GetLabels(User).data, listing);
    m_library.DeleteLabel(u"c", u"a");
    m_library.DeleteLabel(u"c", u"big");
    // What the killed save left must not count as a label, or the class could not be deleted.
    EXPECT_EQ(Said(m_library.DeleteClass(u"c")), "0 成功");
}

// A process in the middle of writing a label into a folder, until it is killed.
class Writer {
public:
    // Returns once the child is in mid-write: it sends one byte after its Append, and the read
    // below blocks until that byte or the end of the pipe.
    explicit Writer(const fs::path& folder) {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        m_id = fork();
        if (m_id == 0) {
            platform::PendingFile file(folder / "being written.kdwx");
            // pause holds the PendingFile open and unfinished until the kill. If Append or write
            // fails, the child exits instead, which closes its end of the pipe.
            if (file.Append(platform::AsBytes("half a label")) && write(ready[1], "", 1) == 1) pause();
            std::_Exit(1);
        }
        // Were this end left open in the parent, a child that died early would not bring the end
        // of the pipe, and the read would block for good.
        close(ready[1]);
        char started;
        const bool isWriting = read(ready[0], &started, 1) == 1;
        close(ready[0]);
        if (!isWriting) throw std::runtime_error("the writer did not start");
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() { Kill(); }

    void Kill() {
        // The guard matters: kill with an id of -1 signals every process it may reach. Resetting
        // the id below lets the destructor run after an explicit Kill without effect.
        if (m_id <= 0) return;
        kill(m_id, SIGKILL);
        // Once the process is reaped its files are closed, so a sweep after Kill finds the
        // temporary without a writer.
        waitpid(m_id, nullptr, 0);
        m_id = -1;
    }

private:
    pid_t m_id = -1;
};

// Each save that is killed leaves a hidden file the size of its label, which must not pile up; but the file
// of a writer that still runs is its work.
TEST_F(Library, TheTemporariesOfKilledSavesGoAndThoseOfRunningOnesStay) {
    m_library.NewClass(u"c");
    m_library.NewClass(u"d");
    // Writing past 4096 bytes raises SIGXFSZ and the handler turns it into SIGKILL, which leaves a
    // temporary of 4096 bytes. A save that survived would exit with 0 and fail the test.
    const auto killedInMidSave = [&](std::u16string_view category) {
        const rlimit small = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Save(category, u"a", std::string(100'000, 'x'));
        std::_Exit(0);
    };
    // The size tells whose file it is: 4096 for a killed save, 12 for the text half a label.
    // Folders are read in no set order, hence the unordered match below.
    const auto hidden = [&](const char* category) {
        std::vector<std::uintmax_t> sizes;
        for (const auto& entry : fs::directory_iterator(m_user / category)) {
            if (entry.path().filename().string().starts_with('.')) sizes.push_back(entry.file_size());
        }
        return sizes;
    };
    for (const char16_t* category : {u"c", u"d"}) {
        EXPECT_EXIT(killedInMidSave(category), testing::KilledBySignal(SIGKILL), "");
    }
    Writer running(m_user / "c");
    ASSERT_THAT(hidden("c"), testing::UnorderedElementsAre(4096, 12));

    // A save sweeps the class it writes into and not the other, and spares a temporary whose
    // writer is alive.
    EXPECT_EQ(Said(Save(u"c", u"b")), "0 c/b");
    EXPECT_THAT(hidden("c"), ElementsAre(12)) << "the running writer's";
    EXPECT_THAT(hidden("d"), ElementsAre(4096)) << "no save went there";

    running.Kill();
    m_library.RemoveAbandonedTemporaries();  // as the program does when it starts
    EXPECT_THAT(hidden("c"), testing::IsEmpty());
    EXPECT_THAT(hidden("d"), testing::IsEmpty());
    EXPECT_EQ(Column(m_library.GetLabels(User).data[0]["labels"], "name"), std::vector<std::string>{"b"});
}

// A save makes an archive and a thumbnail. Whatever room the disk has, both are new, or the answer is
// a failure and both are old.
TEST_F(Library, OnANearlyFullDiskASaveChangesBothItsFilesOrNeither) {
    const std::string labels[] = {
        std::string(platform::AsText(test::MakeLabelArchive(test::ShippingLabel()))),
        std::string(platform::AsText(
            test::MakeLabelArchive(test::EveryElementLabel(), {test::EveryElementPicture()}))),
    };
    std::string thumbnails[2];
    // A trial on the ordinary disk records the thumbnail each label gets, so that bytes found
    // later can be named old or new. This relies on the same label being drawn to the same bytes
    // each time.
    for (int i = 0; i < 2; ++i) {
        m_library.NewClass(u"c");
        ASSERT_EQ(Said(Save(u"c", u"a", labels[i])), "0 c/a");
        thumbnails[i] = ReadFile(m_user / "c/a.kdwx.png");
    }
    ASSERT_NE(thumbnails[0], thumbnails[1]);
    fs::remove_all(m_user);

    constexpr std::size_t kPage = 4096;
    // Room for both new files, plus a page each because a file fills whole pages, so the last
    // round has to succeed.
    const std::size_t enough = labels[1].size() + thumbnails[1].size() + 2 * kPage;
    const auto saveOnAFullDisk = [&] {
        m_library.NewClass(u"c");
        const auto which = [&](const fs::path& file, const auto& versions) {
            if (!fs::exists(file)) return "none";
            const std::string bytes = ReadFile(file);
            return bytes == versions[0] ? "old" : bytes == versions[1] ? "new" : "other";
        };
        std::string outcomes;
        for (std::size_t room = 0; room <= enough; room += kPage) {
            // The filler goes first, since the old label needs room to be put back. Each round
            // thus starts from the old archive and thumbnail, whatever the last one left.
            fs::remove(m_files / "filler");
            if (Save(u"c", u"a", labels[0]).ret != 0) return "the old label does not fit"s;
            test::FillAllBut(m_files / "filler", room);
            const std::string said = Said(Save(u"c", u"a", labels[1]));
            outcomes += said + ", " + which(m_user / "c/a.kdwx", labels) + " label, " +
                        which(m_user / "c/a.kdwx.png", thumbnails) + " thumbnail\n";
        }
        return outcomes;
    };

    std::istringstream outcomes(test::OnASmallDisk(m_files, 1 << 20, saveOnAFullDisk));
    std::vector<std::string> lines;
    for (std::string line; std::getline(outcomes, line);) lines.push_back(line);
    // The room grows by a page from 0: were enough 10000, rounds at 0, 4096 and 8192 would make
    // 10000 / 4096 + 1 = 3. The early return above would give a single line.
    ASSERT_EQ(lines.size(), enough / kPage + 1) << outcomes.str();
    EXPECT_THAT(lines, testing::Each(testing::AnyOf("0 c/a, new label, new thumbnail",
                                                    "500 保存标签出错！, old label, old thumbnail")))
        << outcomes.str();
    // With the first and last lines pinned, a sweep that met just one of the two outcomes does not
    // pass.
    EXPECT_EQ(lines.front(), "500 保存标签出错！, old label, old thumbnail");
    EXPECT_EQ(lines.back(), "0 c/a, new label, new thumbnail");
}

TEST_F(Library, OfRivalsForOneNameExactlyOneWins) {
    // Each rival brings its own index as content: the import writes 0, the renamed label holds 1,
    // the moved one 2, the copied one 3. The file that ends up as c/won thus names its winner.
    const std::function<BridgeResult()> rivals[] = {
        [&] { return Save(u"c", u"won", "0", SaveMode::Import); },
        [&] { return m_library.RenameLabel(u"c", u"other", u"won"); },
        [&] { return m_library.MoveLabel(u"d", u"won", u"c"); },
        [&] { return m_library.CopyLabel(User, u"d", u"model", u"c", u"won"); },
    };
    for (int round = 0; round < 25; ++round) {
        fs::remove(m_user / "c/won.kdwx");
        WriteFile(m_user / "c/other.kdwx", "1");
        WriteFile(m_user / "d/won.kdwx", "2");
        WriteFile(m_user / "d/model.kdwx", "3");

        std::barrier start(std::size(rivals));
        std::string winners[std::size(rivals)];
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < std::size(rivals); ++i) {
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                if (rivals[i]().ret == 0) winners[i] = std::to_string(i);
            });
        }
        // Destroying a jthread joins it, so the slots are complete before they are read. Two
        // winners would give two digits, such as 02, which cannot match a file that holds one.
        threads.clear();
        ASSERT_EQ(winners[0] + winners[1] + winners[2] + winners[3], ReadFile(m_user / "c/won.kdwx"));
    }
}

TEST_F(Library, DeletingNeverFollowsALink) {
    WriteFile(m_program / "notes/keep.txt", "precious");
    WriteFile(m_program / "labels/a.kdwx", "precious");
    // A thumbnail without its archive does not count as a label, so once the link a.kdwx is gone
    // the class can be deleted along with its subfolder.
    WriteFile(m_user / "c/deep/orphan.kdwx.png", "");
    fs::create_symlink(m_program / "notes", m_user / "c/deep/link");
    fs::create_symlink(m_program / "labels/a.kdwx", m_user / "c/a.kdwx");
    fs::create_symlink(m_program / "notes", m_user / "notes");
    fs::create_symlink(m_program / "labels", m_user / "labels");

    EXPECT_EQ(Said(m_library.DeleteLabel(u"c", u"a")), "0 成功");
    EXPECT_EQ(Said(m_library.DeleteClass(u"c")), "0 成功");
    EXPECT_EQ(Said(m_library.DeleteClass(u"notes")), "0 成功");
    // A class that is itself a link can be deleted, as notes was, but a label is not reached
    // through it: that would delete the file behind the link.
    EXPECT_EQ(Said(m_library.DeleteLabel(u"labels", u"a")), "500 标签不存在！");
    EXPECT_TRUE(fs::is_symlink(m_user / "labels"));
    EXPECT_EQ(ReadFile(m_program / "notes/keep.txt"), "precious");
    EXPECT_EQ(ReadFile(m_program / "labels/a.kdwx"), "precious");
}

}  // namespace
