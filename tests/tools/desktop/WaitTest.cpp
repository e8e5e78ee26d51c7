#include "tools/desktop/ChildProcess.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <time.h>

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

/// Once the program has run on processors for so long, all its threads together.
std::function<bool()> afterRunning(const ChildProcess& program, std::chrono::nanoseconds running)
{
    clockid_t clock = 0;
    clock_getcpuclockid(program.id(), &clock);
    return [clock, running] {
        timespec ran = {};
        clock_gettime(clock, &ran);
        return std::chrono::seconds(ran.tv_sec) + std::chrono::nanoseconds(ran.tv_nsec) >= running;
    };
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

TEST(WaitTest, AStuckProgramWhoseThreadsKeepOneAnotherWaitingRunsOutOfPatience)
{
    // Two busy threads share one processor, so each waits for it half of the time, or more on a crowded machine, and
    // their waits added up come to the clock or more. Yet patience runs out once each thread has run for about as long,
    // which takes the two of them twice as long on their processor, however crowded it is.
    const ChildProcess stuck({"taskset", "-c", std::to_string(someProcessor()), LUNKO_BUSY});
    EXPECT_FALSE(waitUntil(afterRunning(stuck, 4s), &stuck, 1s))
        << "it ran for 4 s on processors and was still waited for";
}

} // namespace
} // namespace lunko::tools
