/*
 * Hands jobs to PrintWorkers and checks that every one is answered, whether it returns, throws or
 * gets no thread. Start lets jobs overlap, while StartInTurn keeps their order; both pass the
 * job's result to a callback. The callbacks write to the tests' local variables without a lock, so
 * these must outlive the workers and are read only after the workers' destructor or Wait, except
 * where no thread can start at all.
 */
#include "shell/printing/print_workers.h"

#include <pthread.h>

#include <latch>

#include "paths/strings/base64.h"
#include "shell/printing/print_job.h"
#include "tests/shell/library_fixture.h"
#include "tests/support/fonts.h"
#include "tests/support/label_archive.h"
#include "tests/support/print_server.h"
#include "tests/support/scanner.h"

namespace {

using test::Said;

TEST(PrintWorkers, JobsRunSideBySideAndAreAllAnsweredBeforeTheEnd) {
    std::string answers[2];
    // Both jobs and the test itself must arrive. Were the jobs run one after the other, or on the
    // calling thread, the first would wait forever.
    std::latch together(3);
    {
        PrintWorkers workers;
        for (int i = 0; i < 2; ++i) {
            const auto job = [&, i] {
                together.arrive_and_wait();
                return i == 0 ? BridgeResult::Success() : throw std::bad_alloc();
            };
            // Appending instead of assigning makes a second answer to the same job visible.
            workers.Start(job, [&, i](const BridgeResult& result) { answers[i] += Said(result); });
        }
        together.count_down();
    }
    EXPECT_THAT(answers, testing::ElementsAre("0 成功", "500 失败"));
}

TEST(PrintWorkers, JobsInTurnKeepTheirOrderAlsoAfterAPause) {
    std::string done, expected;
    PrintWorkers workers;
    for (int i = 0; i < 300; ++i) {
        // Every seventh job throws: 0 and 7 give 500, while 1 to 6 give their own number.
        const auto job = [i] { return i % 7 ? BridgeResult{i} : throw std::bad_alloc(); };
        workers.StartInTurn(job,
                            [&](const BridgeResult& result) { done += std::to_string(result.ret) + " "; });
        expected += std::to_string(i % 7 ? i : 500) + " ";
        // Waits after jobs 99, 199 and 299. The first two are the pauses; the last completes the
        // text before it is compared.
        if (i % 100 == 99) workers.Wait();
    }
    EXPECT_EQ(done, expected);
}

// More at once than the server takes clients, each label with a number of its own.
TEST(PrintWorkers, ManyPrintsAtOnceArePrintedEachExactlyOnce) {
    constexpr int kPrints = 300;
    test::PrintServer server;
    const test::TempFolder folder;
    const PrintEnvironment environment = {test::Fonts(), folder / "Tessaly.ini"};
    std::vector<std::string> answers(kPrints), numbers;
    {
        PrintWorkers workers;
        for (int i = 0; i < kPrints; ++i) {
            numbers.push_back(std::to_string(1000 + i));
            const std::string barcode = R"([{"type": 9, "x": 300, "y": 300, "width": 4000, "height": 2000,
                "codeType": "Code 128", "pixelWidth": 2, "pixelHeight": 150, "interpretation": false,
                "text": ")" + numbers.back() +
                                        R"("}])";
            PrintRequest request{.copies = 1, .printData = "{}", .printerName = u"zpl"};
            request.labelBase64 =
                Base64Encode(test::MakeLabelArchive(test::MakePaper(5000, 3000, 203, barcode)));
            // The job owns its request, which ends with this turn of the loop. Each callback
            // writes to its own element of a vector that no longer grows.
            workers.Start(std::bind_front(PrintLabelLocal, std::move(request), environment),
                          [&answers, i](const BridgeResult& result) { answers[i] = test::Said(result); });
        }
    }
    EXPECT_THAT(answers, testing::Each("0 成功"));

    ASSERT_TRUE(test::WaitUntil([&] { return server.UnfinishedJobCount() == 0; }));
    const int jobs = server.JobCount();
    EXPECT_EQ(jobs, kPrints);
    std::vector<std::string> printed;
    // Counts up to the jobs that came, not to kPrints, so as not to wait for one that is missing.
    for (int job = 0; job < jobs; ++job) {
        for (const test::ScannedSymbol& symbol : test::Scan(server.WaitForJob().pages.at(0).dots))
            printed.push_back(symbol.text);
    }
    EXPECT_THAT(printed, testing::UnorderedElementsAreArray(numbers));
}

TEST(PrintWorkers, AJobWithoutAThreadIsAnsweredToo) {
    const auto startWithNoRoomForAStack = [] {
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        // No system can map a stack of 2^60 bytes, so creating a thread fails. The default holds
        // for the whole process, which is why this runs in the child of EXPECT_EXIT.
        pthread_attr_setstacksize(&attributes, std::size_t{1} << 60);
        pthread_setattr_default_np(&attributes);
        int failures = 0;
        PrintWorkers workers;
        for (const auto start : {&PrintWorkers::Start, &PrintWorkers::StartInTurn}) {
            (workers.*start)([] { return BridgeResult::Success(); },
                             [&](const BridgeResult& result) { failures += result.ret == 500; });
        }
        // Both ways of starting must have answered with 500 by now, which makes the exit code 2.
        std::_Exit(failures);
    };
    EXPECT_EXIT(startWithNoRoomForAStack(), testing::ExitedWithCode(2), "");
}

}  // namespace
