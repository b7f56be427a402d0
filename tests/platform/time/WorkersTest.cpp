#include "platform/time/Workers.h"
#include "platform/time/Loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace platform;

namespace {

struct Flags {
    std::atomic<int> begun = 0;
    std::atomic<int> ended = 0;
};

// A stop lets the jobs under way end, drops the one that waits, calls nothing back and leaves no thread running; the
// next job starts the workers anew.
TEST(Workers, AStopJoinsTheThreadsAfterTheJobsUnderWay) {
    const auto flags = std::make_shared<Flags>();
    int calledBack = 0;
    const auto slowJob = [flags] {
        ++flags->begun;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ++flags->ended;
        return 1;
    };
    for (int job = 0; job < Workers::THREADS + 1; ++job)
        Workers::run<int>(slowJob, [&](int) { ++calledBack; });
    while (flags->begun < Workers::THREADS)
        std::this_thread::yield();

    Workers::stop();
    EXPECT_EQ(flags->ended, Workers::THREADS);
    EXPECT_TRUE(Loop::settle());
    EXPECT_EQ(flags->begun, Workers::THREADS);
    EXPECT_EQ(calledBack, 0);

    Workers::run<int>([] { return 2; }, [&](int result) { calledBack = result; });
    EXPECT_TRUE(Loop::settle());
    EXPECT_EQ(calledBack, 2);
    Workers::stop();
}

} // namespace
