#include "platform/printing/printer.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <random>
#include <thread>

#include "platform/printing/printers.h"
#include "tests/support/print_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr cairo_matrix_t kInPlace = {1, 0, 0, 1, 0, 0};
constexpr CustomPaper kLabel = {.tenths = {500, 300}, .dots = {400, 240}, .dpi = 203};

// Black and white at random, so that no dot can move unseen.
Bitmap Noise(Size size) {
    Bitmap picture = Bitmap::Create(size.width, size.height).value();
    std::mt19937 random;
    for (Pixel& pixel : picture.Pixels()) pixel = random() % 3 == 0 ? kBlack : kWhite;
    return picture;
}

PrintOutcome Submit(const std::string& name, const CustomPaper& paper, const Bitmap& picture,
                    int copies = 1) {
    const auto printer = Printer::Open(name, paper);
    return printer ? printer->Print("Test", {picture, kInPlace}, copies) : PrintOutcome::kDropped;
}

bool Print(const std::string& name, const CustomPaper& paper, const Bitmap& picture, int copies = 1) {
    return Submit(name, paper, picture, copies) == PrintOutcome::kTaken;
}

TEST(Printers, AreListedWithTheDefaultFirst) {
    const test::TempFolder home;
    const test::ScopedVariable homeVariable("HOME", home.Path());
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    {
        const test::PrintServer server;
        EXPECT_THAT(ListPrinters(), ElementsAre("zpl", "office", "rejecting", kPdfPrinterName));
        test::WriteFile(home / ".cups/lpoptions", "Dest zpl\nDefault office/draft sides=one-sided\n");
        EXPECT_EQ(ListPrinters().front(), "office");
    }
    EXPECT_THAT(ListPrinters(), ElementsAre(kPdfPrinterName));
}

// The page waits for the list: a silent server must neither hold it long nor take every queue away.
TEST(Printers, AreTheLastOnesListedWhileTheServerIsSilent) {
    const auto timed = [] {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> names = ListPrinters();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
        return names;
    };
    test::PrintServer server;
    const std::vector<std::string> listed = ListPrinters();
    server.Process().Signal(SIGSTOP);
    for (int call = 0; call < 3; ++call) EXPECT_EQ(timed(), listed);
    server.Process().Signal(SIGCONT);
    server.SetQueue("added", "zebra");
    EXPECT_THAT(timed(), testing::Contains("added"));

    test::PrintServer never;  // one that has listed nothing yet
    never.Process().Signal(SIGSTOP);
    EXPECT_THAT(timed(), ElementsAre(kPdfPrinterName));
}

TEST(Printer, EveryRoadKeepsEveryDotAndMakesTheCopies) {
    test::PrintServer server;
    server.SetQueue(
        "manual", "zebra",
        {{"ManualCopies: False", "ManualCopies: True"}, {"HWMargins: 0 0 0 0", "HWMargins: 9 9 9 9"}});
    server.SetQueue("light", "laserjet", {{"cupsColorSpace 3", "cupsColorSpace 0"}});
    const struct {
        const char* queue;
        CustomPaper paper;
        std::size_t pages;
    } cases[] = {
        {"zpl", {{999, 300}, {801, 240}, 203}, 1},  // three columns, each rounded up
        {"manual", kLabel, 3},
        {"light", {{500, 300}, {591, 354}, 300}, 1},  // on its own A4, as it takes no custom size
        {"office", {{500, 300}, {591, 354}, 300}, 1},
        {"office", {{333, 177}, {393, 209}, 300}, 1},
        {"office", {{1000, 1500}, {1181, 1772}, 300}, 1},
    };
    for (const auto& [queue, paper, pages] : cases) {
        SCOPED_TRACE(queue + (" " + std::to_string(paper.dots.width)));
        const Bitmap picture = Noise(paper.dots);
        ASSERT_TRUE(Print(queue, paper, picture, 3));
        const test::PrintedJob job = server.WaitForJob();
        EXPECT_EQ(job.Copies(), 3);
        EXPECT_EQ(job.pages.size(), pages);
        for (const test::PrintedPage& page : job.pages) EXPECT_EQ(test::DifferingDots(page.dots, picture), 0);
    }
}

TEST(Printer, GreysBecomeTheirShareOfDots) {
    test::PrintServer server;
    Bitmap picture = Noise(kLabel.dots);
    for (const Pixel grey : {64, 128, 224}) {
        picture.Fill(MakePixel(255, grey, grey, grey));
        ASSERT_TRUE(Print("zpl", kLabel, picture));
        const auto white = std::ranges::count(server.WaitForJob().pages.at(0).dots.Pixels(), kWhite);
        EXPECT_NEAR(255.0 * white / picture.Pixels().size(), grey, 3);
    }

    // A rule two dots wide with smoothed edges is not frayed.
    Bitmap rule = Noise(kLabel.dots);
    rule.Fill(kWhite);
    picture.Fill(kWhite);
    for (const int y : {9, 10, 11}) std::ranges::fill(picture.Row(y), y == 10 ? kBlack : 0xFF808080);
    for (const int y : {9, 10}) std::ranges::fill(rule.Row(y), kBlack);
    ASSERT_TRUE(Print("zpl", kLabel, picture));
    EXPECT_EQ(test::DifferingDots(server.WaitForJob().pages.at(0).dots, rule), 0);
}

TEST(Printer, FollowsTheSettingsOfItsQueue) {
    test::PrintServer server;
    const Bitmap picture = Noise(kLabel.dots);
    for (const std::string speed : {"2", "3", "4"}) {
        ASSERT_EQ(test::RunCommand({"/usr/sbin/lpadmin", "-p", "zpl", "-o", "zePrintRate=" + speed}).exitCode,
                  0);
        // A PPD is kept only once the second of its last change is over: both cases must follow.
        const std::time_t changed = std::time(nullptr);
        if (speed == "3") test::WaitUntil([&] { return std::time(nullptr) > changed; });

        ASSERT_TRUE(Print("zpl", kLabel, picture));
        EXPECT_THAT(server.WaitForJob().pages.at(0).commands, HasSubstr("^PR" + speed));
    }
}

TEST(Printer, ThreadsPrintSideBySide) {
    test::PrintServer server;
    const Bitmap picture = Noise(kLabel.dots);
    const std::time_t started = std::time(nullptr);
    test::WaitUntil([&] { return std::time(nullptr) > started; });  // so that they share the PPD

    std::vector<std::future<bool>> jobs;
    for (int copies = 1; copies <= 8; ++copies)
        jobs.push_back(
            std::async(std::launch::async, [&, copies] { return Print("zpl", kLabel, picture, copies); }));
    int printed = 0;
    for (auto& job : jobs) {
        ASSERT_TRUE(job.get());
        printed += server.WaitForJob().Copies();
    }
    EXPECT_EQ(printed, 36);
}

// The ones that wait for a connection give up too, instead of each waiting out its own time-out in turn.
TEST(Printer, ManyThreadsAtAFrozenServerAllFailInTime) {
    test::PrintServer server;
    const Bitmap picture = Noise(kLabel.dots);
    ASSERT_TRUE(Print("zpl", kLabel, picture));  // which leaves connections open
    server.Process().Signal(SIGSTOP);

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::future<bool>> jobs;
    for (int i = 0; i < 12; ++i)
        jobs.push_back(std::async(std::launch::async, [&] { return Print("zpl", kLabel, picture); }));
    for (auto& job : jobs) EXPECT_FALSE(job.get());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 15s);
}

// One that was drawing a costly sheet meanwhile, say, need not take the server for silent still.
TEST(Printer, APrintAskedForBeforeTheServerWasSilentTriesItAgainLater) {
    test::PrintServer server;
    const Bitmap picture = Noise(kLabel.dots);
    const PrintAskedAt asked(std::chrono::steady_clock::now());
    server.Process().Signal(SIGSTOP);
    EXPECT_FALSE(Print("zpl", kLabel, picture));
    server.Process().Signal(SIGCONT);
    std::this_thread::sleep_for(5s);  // the patience
    EXPECT_TRUE(Print("zpl", kLabel, picture));
}

TEST(Printer, AJobThatIsCutOffByAFrozenServerIsCancelled) {
    test::PrintServer server;
    server.SetQueue("manual", "zebra", {{"ManualCopies: False", "ManualCopies: True"}});
    const CustomPaper paper = {
        {1000, 5000}, {799, 3996}, 203};  // gigabytes in all, so the upload is still going on
    const Bitmap picture = Noise(paper.dots);

    auto printed =
        std::async(std::launch::async, [&] { return Submit("manual", paper, picture, kMaxRepeatedPages); });
    ASSERT_TRUE(test::WaitUntil([&] { return server.JobCount() == 1; }));
    server.Process().Signal(SIGSTOP);
    ASSERT_EQ(printed.wait_for(15s), std::future_status::ready);
    EXPECT_EQ(printed.get(), PrintOutcome::kMayStillPrint);

    server.Process().Signal(SIGCONT);
    EXPECT_TRUE(test::WaitUntil([&] { return server.UnfinishedJobCount() == 0; }));
    ASSERT_TRUE(Print("zpl", paper, picture));
    EXPECT_EQ(server.WaitForJob().queue, "zpl");
}

// The cancel of a job that a dead server cut off is still tried again when the program ends.
TEST(Printer, TheProgramEndsWhileACancelIsUnanswered) {
    const auto cutOffAndEnd = [] {
        {
            test::PrintServer server;
            server.SetQueue("manual", "zebra", {{"ManualCopies: False", "ManualCopies: True"}});
            const CustomPaper paper = {{1000, 5000}, {799, 3996}, 203};
            const Bitmap picture = Noise(paper.dots);
            auto printed = std::async(std::launch::async,
                                      [&] { return Submit("manual", paper, picture, kMaxRepeatedPages); });
            test::WaitUntil([&] { return server.JobCount() == 1; });
            server.Process().Signal(SIGKILL);
            if (printed.get() != PrintOutcome::kMayStillPrint) std::_Exit(1);
        }
        alarm(30);  // instead of an end that never comes
        std::exit(0);
    };
    EXPECT_EXIT(cutOffAndEnd(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
