/*
 * Checks that callbacks stop with their owner, that errors in them do not stop the loop, and that
 * signals and timers bear changes made while they run. Screen arms one kind of source twice, and
 * play then taps, lets time pass and counts the calls. Each parameterized test runs that path once
 * per source, with its own action inside the callback.
 */
#include "runtime/armature/WorldClock.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Tween.h"
#include "runtime/sound/Mixer.h"
#include "support/RuntimeTest.h"
#include "support/SampleObjects.h"

#include <gmock/gmock.h>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;

enum class Source { Timer, Touch, Animation, Sound, Tween, Post };

/// Has every kind of callback pending twice, and reports each one that reaches it.
class Screen final : public Sprite {
public:
    explicit Screen(Handler<Source> onCallback) : _onCallback(std::move(onCallback)) {}

    void arm(Source source)
    {
        // The steps after _onCallback run even when that has destroyed or released the screen, so
        // the object's memory must last until the callback returns. An exception skips them.
        const Handler<> callback{this, [this, source] {
                                     _onCallback(source);
                                     _afterwards += "still here"; // Touches the object after whatever that did to it.
                                     addChild(make<Sprite>());
                                     refTo(this)->setX(1);
                                 }};
        // Gives the tap at 50,50 something to hit, and is what the tween and the animation move.
        const Ref<Armature> armature = addChild(make<Armature>(sampleRig()));
        switch (source) {
        // The second arm can make the vector grow, which moves a timer that is already running.
        case Source::Timer: _timers.emplace_back(100, Timer::ENDLESS, callback).start(); break;
        case Source::Touch: touched.add({this, [callback] { callback(); }}); break;
        case Source::Sound: runtime().mixer().play(sampleSound("beep", 100))->completed.add(callback); break;
        case Source::Tween: Tween::start(this, armature, 0.1, {.x = 5}, callback); break;
        case Source::Post: runtime().loop().post(callback); break;
        case Source::Animation:
            runtime().worldClock().add(armature);
            armature->play("slide");
            armature->animationCompleted.add(callback);
            break;
        }
    }

private:
    Handler<Source> _onCallback;
    std::vector<Timer> _timers;
    std::string _afterwards;
};

class LifetimeTest : public RuntimeTest, public ::testing::WithParamInterface<Source> {
protected:
    /// Gives how many of the screen's callbacks ran.
    int play(const std::function<void()>& inCallback)
    {
        int count = 0;
        screen = runtime().stage().displayList().addChild(make<Screen>(Handler<Source>{this, [&] {
                                                                                           ++count;
                                                                                           inCallback();
                                                                                       }}));
        // Armed only after the field is set, because the tests' callbacks reset screen.
        screen->arm(GetParam());
        screen->arm(GetParam());
        host().tap({50, 50});
        // The slide takes a full second, the longest of the sources, so 1200 milliseconds covers
        // them all.
        wait(1200);
        return count;
    }

    Ref<Screen> screen;
};

TEST_P(LifetimeTest, AnOwnerDestroyedInItsOwnCallbackIsNotCalledAgainAndIsFreed)
{
    const std::size_t before = Object::count();
    // Two callbacks were pending, so a count of 1 shows that the second was dropped with its
    // owner.
    EXPECT_EQ(play([&] { destroyAndReset(screen); }), 1);
    EXPECT_EQ(Object::count(), before);
}

TEST_P(LifetimeTest, AnOwnerLetGoOfInItsOwnCallbackIsNotCalledAgainAndIsFreed)
{
    const std::size_t before = Object::count();
    // Nothing is destroyed outright here: the test and the parent both let go, and the screen must
    // still last until its callback has returned.
    EXPECT_EQ(play([&] { std::exchange(screen, nullptr)->removeFromParent(); }), 1);
    EXPECT_EQ(Object::count(), before);
}

TEST_P(LifetimeTest, AnErrorInACallbackReachesTheHookAndTheLoopGoesOn)
{
    std::vector<std::string> hooked;
    runtime().loop().setUncaughtErrorHook({this, [&](const UncaughtError& error) { hooked.push_back(error.message); }});
    bool hasThrown = false;

    const int count = play([&] {
        // The flag is set as it is read, so the first callback alone throws. It has been counted
        // by then, and a second must still arrive.
        if (!std::exchange(hasThrown, true))
            throw Error("broken");
    });

    EXPECT_GE(count, 2);
    EXPECT_THAT(hooked, ElementsAre("broken"));
    EXPECT_THAT(takeErrors(), ElementsAre("broken"));
}

// Three tests over six sources make 18 cases. A new Source needs a case in arm as well as an entry
// here.
INSTANTIATE_TEST_SUITE_P(EverySource, LifetimeTest,
                         ::testing::Values(Source::Timer, Source::Touch, Source::Animation, Source::Sound,
                                           Source::Tween, Source::Post));

using LoopTest = RuntimeTest;

TEST_F(LoopTest, AThrownTextIsReportedAndAHookThatThrowsDoesNoHarm)
{
    std::optional<UncaughtError> seen;
    runtime().loop().setUncaughtErrorHook({this, [&](const UncaughtError& error) {
                                               seen = error;
                                               // An error from the hook is not reported in its
                                               // turn: "a text" is all that is expected below.
                                               throw Error("worse");
                                           }});
    runtime().loop().dispatch([] { throw "a text"; });

    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->isErrorObject);
    EXPECT_THAT(takeErrors(), ElementsAre("a text"));
}

TEST_F(LoopTest, ListenersMayComeAndGoWhileASignalIsRaised)
{
    Signal<int> signal;
    Owner doomed;
    std::string calls;
    ListenerId first{};
    first = signal.add({this, [&] {
                            calls += 'a';
                            // The listener goes on running after its own removal, so the signal
                            // must keep it until it returns.
                            signal.remove(first);
                            signal.remove(&doomed);
                            for (int i = 0; i < 3; ++i)
                                signal.add({this, [&](int value) { calls += std::to_string(value); }});
                        }});
    signal.add({&doomed, [&] { calls += 'b'; }});
    signal.add({this, [&] { calls += 'c'; }});

    signal(1);
    signal(2);
    // The first raise calls a, which removes b, and then c. The three listeners added meanwhile
    // wait for the second raise, which calls c and then writes 2 three times.
    EXPECT_EQ(calls, "acc222");
}

TEST_F(LoopTest, ATimerKeepsItsCountOverAStopAndBeginsItsWaitAfreshOnANewDelay)
{
    std::vector<Milliseconds> ticks;
    Timer timer(100, 3, {this, [&] { ticks.push_back(now()); }});
    timer.start();
    wait(50);
    timer.start();
    wait(100);
    timer.stop();
    wait(850);
    timer.start();
    wait(50);
    timer.setDelay(200);
    wait(5000);

    // The second start at 50 changes nothing, so the first tick comes at 100. The start at 1000
    // would tick at 1100, but the new delay at 1050 begins a wait of 200: 1250, then 1450 as the
    // third and last.
    EXPECT_THAT(ticks, ElementsAre(100, 1250, 1450));
    EXPECT_FALSE(timer.isRunning());
    timer.setDelay(1e300);
    EXPECT_EQ(timer.delay(), Timer::MAX_DELAY);
}

TEST_F(LoopTest, ATimerWithoutADelayDoesNotHoldUpFramesAndMayFreeItself)
{
    std::optional<Timer> timer;
    timer.emplace(0, Timer::ENDLESS, Handler<>{this, [&] {
                                                   // Time can pass 100 only if a timer without a delay
                                                   // lets the loop go on. The handler then destroys the
                                                   // very timer that is calling it.
                                                   if (now() > 100)
                                                       timer.reset();
                                               }});
    timer->start();
    wait(200);
    EXPECT_FALSE(timer);
}

} // namespace
} // namespace lunko::testing
