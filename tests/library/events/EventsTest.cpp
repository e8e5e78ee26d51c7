/*
 * Checks the event types that hold one handler, and a counter that calls back at zero. The cases
 * centre on changes made from inside a handler and on calls made while the application is in the
 * background without its graphics context. Delivered values are gathered in one list, so its
 * content proves both order and number.
 */
#include "library/events/CountDownEvent.h"
#include "library/events/GpuContextSingleEvent.h"
#include "library/events/OneTimeEvent.h"
#include "support/ErrorOf.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EventsTest : public RuntimeTest {
protected:
    Handler<int> recorder()
    {
        return {this, [this](int value) { calls.push_back(value); }};
    }

    void goToBackground()
    {
        host().setActive(false);
        host().loseContext();
    }

    // Activity returns before the context, and the step gives the runtime a turn in which to
    // deliver a held call.
    void comeBack()
    {
        host().setActive(true);
        host().restoreContext();
        step();
    }

    std::vector<int> calls;
};

TEST_F(EventsTest, ASingleEventKeepsItsLatestHandlerUntilItIsRemoved)
{
    SingleEvent<int> event;
    event.invoke(1);
    event.set({this, [] { FAIL(); }});
    event.set({this, [&](int value) {
                   // The handler removes itself and goes on to record 3, so it has to stay alive
                   // until it returns. The value 4 then finds no handler.
                   if (value == 3)
                       event.remove();
                   calls.push_back(value);
               }});
    for (const int value : {2, 3, 4})
        event.invoke(value);
    EXPECT_THAT(calls, ElementsAre(2, 3));
}

TEST_F(EventsTest, AOneTimeHandlerMaySetTheNext)
{
    OneTimeEvent<int> event;
    // The value 1 is spent on setting the recorder. That new handler must survive the end of the
    // running call, takes 2, and is gone by 3.
    event.setOneTime({this, [&] { event.setOneTime(recorder()); }});
    for (const int value : {1, 2, 3})
        event.invoke(value);
    EXPECT_THAT(calls, ElementsAre(2));
}

TEST_F(EventsTest, OnlyTheLatestCallOfTheBackgroundIsDeliveredAndOnlyWithTheContext)
{
    GpuContextSingleEvent<int> event;
    event.set(recorder());
    event.invoke(1);
    goToBackground();
    event.invoke(2);
    event.invoke(3);
    // Active again but still without a context, so 3 stays held. It has already replaced 2, and
    // the second round trip below must not deliver it again.
    host().setActive(true);
    EXPECT_THAT(calls, ElementsAre(1));

    comeBack();
    goToBackground();
    comeBack();
    EXPECT_THAT(calls, ElementsAre(1, 3));
}

TEST_F(EventsTest, AFurtherDeactivationDropsTheHeldCall)
{
    GpuContextSingleEvent<int> event;
    event.set(recorder());
    goToBackground();
    event.invoke(1);
    // The application becomes active without its context and is then deactivated again, which
    // discards the held 1 instead of carrying it over.
    host().setActive(true);
    goToBackground();
    comeBack();
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(EventsTest, ACallFromInsideTheReplayIsNotLost)
{
    GpuContextSingleEvent<int> event;
    event.set({this, [&](int value) {
                   calls.push_back(value);
                   // Calls again while the held 1 is being delivered; clearing the held call must
                   // not wipe out this 2. The condition keeps the handler from calling itself
                   // without end.
                   if (value == 1)
                       event.invoke(2);
               }});
    goToBackground();
    event.invoke(1);
    comeBack();
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(EventsTest, ACountDownCallsBackOnceAtZero)
{
    CountDownEvent counter("X", 2, {this, [this] { calls.push_back(0); }});
    counter.countDown();
    EXPECT_FALSE(counter.isDone());
    EXPECT_THAT(calls, IsEmpty());
    counter.countDown();
    // Going below zero is an error and does not call back a second time, so the list still holds
    // one entry.
    EXPECT_EQ(errorOf([&] { counter.countDown(); }), "counter already reached zero - X");
    EXPECT_TRUE(counter.isDone());
    EXPECT_THAT(calls, ElementsAre(0));
    EXPECT_EQ(errorOf([] { CountDownEvent("Y", 0, {}); }), "Initial CountDownEvent must be grater than zero - Y");
}

} // namespace
} // namespace lunko::testing
