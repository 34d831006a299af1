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

TEST(PrintWorkers, AJobWithoutAThreadIsAnsweredToo) {
    const auto startWithNoRoomForAStack = [] {
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, std::size_t{1} << 60);
        pthread_setattr_default_np(&attributes);
        PrintWorkers().Start([] { return BridgeResult::Success(); },
                             [](const BridgeResult& result) { std::_Exit(result.ret == 500 ? 0 : 1); });
    };
    EXPECT_EXIT(startWithNoRoomForAStack(), testing::ExitedWithCode(0), "");
}

}  // namespace
