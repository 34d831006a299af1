// What the machine can do to a running program. Each ends in an error or a recovery, and nothing is lost.
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>

#include <csignal>
#include <fstream>
#include <iostream>

#include "platform/base/random.h"
#include "tests/e2e/page_helpers.h"
#include "tests/support/print_server.h"
#include "tests/support/scanner.h"

namespace {

namespace fs = std::filesystem;

// Gives all names as one string, such as "A,B", so that one comparison checks the whole list.
constexpr char kListedLabels[] =
    "call('GetUserLabels').data.flatMap(it => it.labels.map(l => l.name)).join()";
// Turns the callback into a promise that yields its second argument, the result code.
constexpr char kPrintToPdf[] = R"(new Promise(done =>
    QZD_PrintLabel(label, '{}', 'Print to PDF', 1, 1, 0, (_, ret) => done(ret), -1, -1, -1, -1)))";

// With a picture entry that does not compress, so that writing it takes a while.
std::string LargeLabel() {
    platform::Bytes noise(500'000);
    for (std::uint8_t& byte : noise) byte = platform::RandomBelow(256);
    return std::string(
        platform::AsText(test::MakeLabelArchive(test::MakePaper(1000, 1000, 203, "[]"), {noise})));
}

bool IsBeingWritten(const fs::path& folder, pid_t writer) {
    // A save in progress shows as a hidden file named after the process, such as one that starts
    // with ".4321-". The id keeps it apart from what earlier killed processes left in the same
    // folder.
    const std::string prefix = "." + std::to_string(writer) + "-";
    return std::ranges::any_of(fs::directory_iterator(folder), [&](const fs::path& file) {
        return file.filename().string().starts_with(prefix);
    });
}

TEST(Faults, TwoHundredKillsInTheMiddleOfSaves) {
    test::Program program;
    const fs::path folder = program.Folder() / "Files/UserLabels/Kills";
    // The noise differs on each call, so the bytes tell the two versions apart.
    const std::string versions[] = {LargeLabel(), LargeLabel()};
    for (const char* name : {"A.kdwx", "B.kdwx"}) test::WriteFile(folder / name, versions[0]);
    test::WriteFile(program.Folder() / "Files/SysLabels/Versions/0.kdwx", versions[0]);
    test::WriteFile(program.Folder() / "Files/SysLabels/Versions/1.kdwx", versions[1]);

    int halfWritten = 0;
    int changed = 0;
    for (int kill = 0; kill < 200; ++kill) {
        program.Launch(program.TestPage());
        test::AddPageHelpers(program);
        // From the second round on this also shows that files left half written are not listed as
        // labels.
        ASSERT_EQ(program.Evaluate(kListedLabels), "A,B");
        // The loop is not awaited, so Run returns while it saves. The lowest bit of n picks the
        // label and the next bit the version: A with 0, B with 0, A with 1, B with 1, and again.
        program.Run(R"(
            const versions = ['0', '1'].map(name => call('GetSysLabelFile', 'Versions', name).data);
            (async () => { for (let n = 0;; ++n) await ask('SaveLabel', 'Kills', 'AB'[n % 2], versions[n >> 1 & 1]); })();
        )");

        // After any number of saves, and then while a file is open.
        std::this_thread::sleep_for(std::chrono::milliseconds(platform::RandomBelow(200)));
        const pid_t id = program.Process().Id();
        const auto deadline = std::chrono::steady_clock::now() + test::kPatience;
        while (!IsBeingWritten(folder, id)) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        program.Process().Signal(SIGKILL);
        // Once the process has ended, nothing changes in the folder while it is examined.
        program.Process().Wait();
        // A save can finish between the check above and the signal, so a kill need not leave a
        // file.
        halfWritten += IsBeingWritten(folder, id);

        for (const char* name : {"A.kdwx", "B.kdwx"}) {
            const std::string bytes = test::ReadFile(folder / name);
            // A label must hold one version whole; a mixture or a cut file fails.
            ASSERT_TRUE(bytes == versions[0] || bytes == versions[1]) << name << " after kill " << kill;
            changed += bytes == versions[1];
        }
    }
    std::cout << halfWritten << " kills left a file half written; " << changed << " of 400 labels were new\n";
    // Without these two the test would also pass if no kill hit a save or no save ever took
    // effect.
    EXPECT_GT(halfWritten, 0);
    EXPECT_GT(changed, 0);
}

// A file system of 1 MB that only this process and its children see.
class SmallDisk {
public:
    // Must exist before the program starts, which then inherits the mounts of this process.
    explicit SmallDisk(fs::path folder) : m_folder(std::move(folder)) {
        fs::create_directories(m_folder);
        // The order matters: first a mount namespace of its own, then no propagation to the
        // system's, then the disk. Without the rights for it the chain stops and IsMounted stays
        // false.
        m_isMounted = unshare(CLONE_NEWNS) == 0 && mount("", "/", "", MS_REC | MS_PRIVATE, nullptr) == 0 &&
                      mount("small", m_folder.c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    // Detaching works even while the program has files open there. The tests declare the disk
    // after the program, so it goes first.
    ~SmallDisk() { umount2(m_folder.c_str(), MNT_DETACH); }

    bool IsMounted() const { return m_isMounted; }
    // This is as much as the whole disk holds, so writing stops when no room is left, and the
    // stream's error is ignored.
    void Fill() const { std::ofstream(m_folder / "filler") << std::string(1 << 20, 'x'); }
    void MakeRoom() const { fs::remove(m_folder / "filler"); }
    void SetReadOnly(bool readOnly) const {
        ASSERT_EQ(mount("", m_folder.c_str(), "", MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr), 0);
    }

private:
    fs::path m_folder;
    bool m_isMounted = false;
};

TEST(Faults, AFullDiskAndAReadOnlyOne) {
    test::Program program;
    const SmallDisk disk(program.Folder() / "Files");
    if (!disk.IsMounted()) GTEST_SKIP() << "Only root can mount the disk";
    fs::create_directory_symlink(program.Folder() / "Files", program.Screen().Home() / "Documents");
    program.Start(program.TestPage());
    test::AddPageHelpers(program);
    program.Run("window.large = " + test::Quoted(Base64Encode(platform::AsBytes(LargeLabel()))) +
                "; call('NewClass', 'Disk')");
    // Saved while there is room; its bytes are what each failed write must leave in place.
    ASSERT_EQ(program.Evaluate("(await ask('SaveLabel', 'Disk', 'Old', label))[0]"), 0);
    const fs::path old = program.Folder() / "Files/UserLabels/Disk/Old.kdwx";
    const std::string bytes = test::ReadFile(old);

    const auto expectErrorsAndNoLoss = [&] {
        test::ExpectValues(program,
                           {
                               {"ask('SaveLabel', 'Disk', 'Old', large)", R"([500, "保存标签出错！"])"},
                               {"ask('ImportLabel', 'Disk', 'New', large)", R"([500, "保存标签出错！"])"},
                               {"call('CopyLabel', 'Disk', 'Old', 'Disk', 'Copy').ret", "500"},
                               {"call('UploadImage', 'data:image/png;base64,' + large).ret != 0", "true"},
                               {kPrintToPdf, "-102"},
                               {kListedLabels, R"("Old")"},
                               {"call('GetUserImages').data.length", "0"},
                           });
        EXPECT_EQ(test::ReadFile(old), bytes);
        // A third entry would be a partly written file left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(old.parent_path()), {}), 2);  // With its thumbnail.
    };
    disk.Fill();
    expectErrorsAndNoLoss();
    // Room is made first, as the filler cannot be removed from a read-only disk and the next
    // errors must have only that cause.
    disk.MakeRoom();
    disk.SetReadOnly(true);
    expectErrorsAndNoLoss();
    EXPECT_EQ(program.Evaluate("call('DeleteLabel', 'Disk', 'Old').ret"), 500);
    disk.SetReadOnly(false);
    // The same process must save again once the fault is over.
    EXPECT_EQ(program.Evaluate("(await ask('SaveLabel', 'Disk', 'Old', large))[0]"), 0);
}

TEST(Faults, AReadOnlyCacheFolder) {
    test::Program program;
    const SmallDisk cache(program.Folder() / "Cache");
    if (!cache.IsMounted()) GTEST_SKIP() << "Only root can mount the disk";
    cache.SetReadOnly(true);
    program.Start();
    test::AddPageHelpers(program);
    // Neither printing nor closing may depend on a cache that can be written.
    EXPECT_EQ(program.Evaluate(kPrintToPdf), 0);
    program.Trigger("QZD_SysCommand('close', 1)");
    EXPECT_EQ(program.Process().Wait(), 0);
}

TEST(Faults, ThePrintServerStopsAmongTheJobs) {
    // A job whose number never reached us cannot be cancelled. It stays empty until the server gives it up.
    test::PrintServer server("MultipleOperationTimeout 20");
    test::Program program;
    // Set before Start, as a process gets its environment when it is launched.
    program.Variables()["CUPS_SERVER"] = server.Address();
    program.Start(program.TestPage());
    test::AddPageHelpers(program);
    test::AddShippingRecords(program, 1000);
    // done goes up only after a success, so the next call of printOn repeats the label that
    // failed.
    program.Run(R"(window.done = 0; window.printOn = async () => {
        for (;; ++done) { const ret = await printByFunction(records[done]); if (ret) return ret; } })");
    // Signals after five more labels, while printing goes on. The moment within a job varies, so
    // either error code will do.
    const auto printUntil = [&](int signal) {
        program.Run("window.goal = done + 5; window.ended = printOn()");
        program.WaitFor("done >= goal");
        server.Process().Signal(signal);
        EXPECT_THAT(program.Evaluate("ended").asInt(), testing::AnyOf(-101, -102));
    };

    // The page goes on with the label that failed, as a user would, and each comes out once.
    for (int round = 0; round < 5; ++round) {
        // A stopped server keeps its connections open but does not answer, so the program has to
        // give up by itself before the server is resumed.
        printUntil(SIGSTOP);
        server.Process().Signal(SIGCONT);
    }
    const int printed = program.Evaluate("done").asInt();
    std::cout << printed << " labels in " << server.JobCount() << " jobs, " << server.UnfinishedJobCount()
              << " unfinished\n";
    // A label lost or printed twice would put a wrong tracking number at some place in the row.
    for (int number = 0; number < printed; ++number) {
        EXPECT_THAT(test::Scan(server.WaitForJob().pages.at(0).dots),
                    testing::Contains(
                        test::ScannedSymbol{"Code128", test::ShippingRecord(number)["tracking"].asString()}));
    }

    // Comes last, because the killed server is not started again. Closing must still end with
    // status 0.
    printUntil(SIGKILL);
    program.Trigger("QZD_SysCommand('close')");
    EXPECT_EQ(program.Process().Wait(), 0);
}

TEST(Faults, ThePageProcessIsKilledWhileItsJobWaits) {
    test::PrintServer server;
    test::Program program;
    program.Variables()["CUPS_SERVER"] = server.Address();
    program.Start();
    test::AddPageHelpers(program);
    test::AddShippingRecords(program, 2);
    server.Process().Signal(SIGSTOP);
    // Neither print is awaited, as the stopped server cannot finish them. The 300 ms give the
    // requests time to leave the page before it is killed.
    program.Run(
        "printByFunction(records[0]); printByAddress(records[1]); await new Promise(go => setTimeout(go, "
        "300))");
    program.KillPageProcess();
    server.Process().Signal(SIGCONT);
    for (int job = 0; job < 2; ++job) EXPECT_EQ(test::Scan(server.WaitForJob().pages.at(0).dots).size(), 2u);

    // The killed page took its functions with it, so this waits until a new one has them.
    program.WaitFor("window.QZD_SysCommand");
    program.Trigger("QZD_SysCommand('close')");
    EXPECT_EQ(program.Process().Wait(), 0);
}

}  // namespace
