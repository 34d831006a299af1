#include "shell/printing/print_workers.h"

#include <pthread.h>

#include <latch>

#include "tests/shell/library_fixture.h"

namespace {

using test::Said;

TEST(PrintWorkers, JobsRunSideBySideAndAreAllAnsweredBeforeTheEnd) {
    std::string answers[2];
    std::latch together(3);
    {
        PrintWorkers workers;
        for (int i = 0; i < 2; ++i) {
            const auto job = [&, i] {
                together.arrive_and_wait();
                return i == 0 ? BridgeResult::Success() : throw std::bad_alloc();
            };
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
        const auto job = [i] { return i % 7 ? BridgeResult{i} : throw std::bad_alloc(); };
        workers.StartInTurn(job,
                            [&](const BridgeResult& result) { done += std::to_string(result.ret) + " "; });
        expected += std::to_string(i % 7 ? i : 500) + " ";
        if (i % 100 == 99) workers.Wait();
    }
    EXPECT_EQ(done, expected);
}

TEST(PrintWorkers, AJobWithoutAThreadIsAnsweredToo) {
    const auto startWithNoRoomForAStack = [] {
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, std::size_t{1} << 60);
        pthread_setattr_default_np(&attributes);
        int failures = 0;
        PrintWorkers workers;
        for (const auto start : {&PrintWorkers::Start, &PrintWorkers::StartInTurn}) {
            (workers.*start)([] { return BridgeResult::Success(); },
                             [&](const BridgeResult& result) { failures += result.ret == 500; });
        }
        std::_Exit(failures);
    };
    EXPECT_EXIT(startWithNoRoomForAStack(), testing::ExitedWithCode(2), "");
}

}  // namespace
