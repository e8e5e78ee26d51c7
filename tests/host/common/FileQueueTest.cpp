/*
 * Holds the file queue to its order and its threads at both paces. In real time, jobs run one
 * after another on a single other thread, and their outcomes reach the test's thread when it
 * polls; in virtual time, a job runs inside run() and its outcome follows as an event. The
 * handlers from noting() write down each outcome for comparison.
 */
#include "host/common/FileQueue.h"

#include "runtime/core/Error.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <latch>

namespace lunko::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

class FileQueueTest : public RuntimeTest {
protected:
    // Success is noted as "first", a failure as "second" followed by its message.
    Handler<const IFileQueue::Outcome&> noting(std::string name)
    {
        return {this, [this, name](const IFileQueue::Outcome& failure) {
                    outcomes.push_back(name + (failure ? " " + *failure : ""));
                }};
    }

    host::IoPoller poller;
    std::vector<std::string> outcomes;
};

TEST_F(FileQueueTest, InRealTimeJobsRunInOrderOnAThreadOfTheirOwnAndTheirOutcomesComeInOrder)
{
    host::FileQueue queue(poller, host::Pace::RealTime);
    std::latch mayGoOn(1);
    std::vector<std::thread::id> threads;
    queue.run(
        [&] {
            // Keeps the first job unfinished until the test has seen that run() returned and no
            // outcome came.
            mayGoOn.wait();
            threads.push_back(std::this_thread::get_id());
        },
        noting("first"));
    queue.run([] { throw IoError("Cannot write a.bin: No space left on device"); }, noting("second"));
    queue.run([&] { threads.push_back(std::this_thread::get_id()); }, noting("third"));

    // The application's thread goes on while the first job waits.
    poller.poll(50);
    settle();
    EXPECT_THAT(outcomes, ElementsAre());
    mayGoOn.count_down();
    // The threads are read after this, when no job is left that could add to them.
    ASSERT_TRUE(pollUntil(poller, [&] { return outcomes.size() == 3; }));

    EXPECT_THAT(outcomes, ElementsAre("first", "second Cannot write a.bin: No space left on device", "third"));
    ASSERT_EQ(threads.size(), 2U);
    EXPECT_EQ(threads[0], threads[1]);
    EXPECT_NE(threads[0], std::this_thread::get_id());
}

TEST_F(FileQueueTest, AJobIsDoneWhenItsOwnerHasGoneAndBeforeTheQueueGoes)
{
    std::vector<int> done;
    {
        host::FileQueue queue(poller, host::Pace::RealTime);
        // Declared after the queue, so it goes first: the queue then ends with jobs whose owner no
        // longer exists.
        const Owner gone;
        for (int i = 0; i < 20; ++i) {
            queue.run(
                [&done, i] {
                    // Twenty jobs need at least 20 ms, so some should still be waiting when the
                    // block ends.
                    std::this_thread::sleep_for(1ms);
                    done.push_back(i);
                },
                {&gone, [] { ADD_FAILURE() << "told a gone owner"; }});
        }
    }
    EXPECT_EQ(done.size(), 20U);
    EXPECT_TRUE(std::ranges::is_sorted(done));
}

TEST_F(FileQueueTest, InVirtualTimeAJobRunsAtOnceAndItsOutcomeComesAsAnEvent)
{
    host::FileQueue queue(poller, host::Pace::VirtualTime);
    bool hasRun = false;
    queue.run([&] { hasRun = true; }, noting("done"));
    queue.run([] { throw IoError("Cannot open b.bin: Is a directory"); }, noting("failed"));

    // Checked before settling: the job has run, but its outcome is still on its way.
    EXPECT_TRUE(hasRun);
    EXPECT_THAT(outcomes, ElementsAre());
    settle();
    EXPECT_THAT(outcomes, ElementsAre("done", "failed Cannot open b.bin: Is a directory"));
}

} // namespace
} // namespace lunko::testing
