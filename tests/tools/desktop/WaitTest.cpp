#include "tools/desktop/ChildProcess.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <list>

namespace lunko::tools {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A processor that this test may run on.
int someProcessor()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof(allowed), &allowed);
    int last = 0;
    for (int processor = 0; processor < CPU_SETSIZE; ++processor)
        if (CPU_ISSET(processor, &allowed))
            last = processor;
    return last;
}

std::vector<std::string> busyOn(int processor)
{
    return {"taskset", "-c", std::to_string(processor), "sh", "-c", "while :; do :; done"};
}

std::function<bool()> after(Clock::duration wait)
{
    return [end = Clock::now() + wait] { return Clock::now() >= end; };
}

TEST(WaitTest, TheTimeThatTheProgramWaitedOnSpentWithoutAProcessorIsNotCounted)
{
    // Four programs share one processor, so the one waited on is kept waiting for three quarters of the time.
    const int processor = someProcessor();
    const ChildProcess waitedOn(busyOn(processor));
    std::list<ChildProcess> crowd;
    for (int i = 0; i < 3; ++i)
        crowd.emplace_back(busyOn(processor));

    EXPECT_TRUE(waitUntil(after(3s), &waitedOn, 1500ms));
    EXPECT_FALSE(waitUntil(after(3s), nullptr, 1500ms));

    // One that is stuck, rather than slow, gets no more time than on an idle machine.
    const ChildProcess stuck({"sleep", "60"});
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(waitUntil([] { return false; }, &stuck, 500ms));
    EXPECT_LT(Clock::now() - start, 5s);
}

} // namespace
} // namespace lunko::tools
