#include "shell/app/instance.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "tests/support/files.h"
#include "tests/support/scoped_variable.h"

namespace {

using namespace std::chrono_literals;
using Start = Instance::Start;

class Instances : public testing::Test {
    test::TempFolder m_folder;
    test::ScopedVariable m_runtime{"XDG_RUNTIME_DIR", m_folder.Path()};
};

// Copies on threads of one process shut each other out as processes do: a lock belongs to an open file.
TEST_F(Instances, AStartWaitsOnlyForACopyThatIsClosingAndNotForEver) {
    std::optional<Instance> first(std::in_place);
    ASSERT_EQ(first->Take(0ms), Start::kTaken);
    // Without waiting for its patience.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(Instance().Take(60s), Start::kRunning);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 30s);

    first->Close();
    EXPECT_EQ(Instance().Take(200ms), Start::kClosing);

    std::jthread ending([&] {
        std::this_thread::sleep_for(300ms);
        first.reset();
    });
    Instance next;
    EXPECT_EQ(next.Take(10s), Start::kTaken);
    EXPECT_EQ(Instance().Take(10s), Start::kRunning);
}

}  // namespace
