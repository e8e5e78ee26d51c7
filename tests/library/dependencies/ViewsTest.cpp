/*
 * Checks how views and their controllers are set up, paused, switched and destroyed. Small helper
 * classes write each event to a shared journal, whose text shows the order of the calls. The modes
 * of the switcher tests do nothing on their own: a test raises their finished events by hand and
 * so decides how far a switch has gone. The final test covers rounding in the coordinate system.
 */
#include "ComposedTest.h"
#include "edition/LunkoTownBoardSet.h"
#include "library/ModeViewController.h"
#include "library/dependencies/controllers/SwitcherViewController.h"
#include "library/dependencies/layout/CoordinateSystem.h"
#include "runtime/display/FrameClip.h"
#include "runtime/display/Stage.h"
#include "support/SampleObjects.h"

namespace lunko::testing {
namespace {

// Leaves its name in the journal when destroyed. The journal is held by reference and has to
// outlive the resource.
class Resource final : public virtual Object {
public:
    Resource(std::string& journal, char name) : _journal(journal), _name(name) {}

private:
    void onDestroy() override { _journal += _name; }

    std::string& _journal;
    char _name;
};

class SampleView final : public View {
public:
    using View::addResourceToDestroy;

    int initCount = 0;

private:
    void init() override { ++initCount; }
};

using ViewTest = RuntimeTest;

// Destroying empties the view at each depth and stops its clips, but an armature keeps its own
// parts, as its unchanged width shows. The resources go last in, first out.
TEST_F(ViewTest, InitRunsOnceAndDestroyDismantlesAllButArmaturesThenReleasesInReverse)
{
    std::string journal;
    const Ref<Sprite> parent = make<Sprite>();
    const Ref<SampleView> view = parent->addChild(make<SampleView>());
    const Ref<Sprite> box = view->addChild(make<Sprite>());
    const Ref<FrameClip> clip = box->addChild(make<FrameClip>(std::vector<Drawing>(2), 12));
    const Ref<Armature> armature = box->addChild(make<Armature>(sampleRig()));
    for (const char name : {'1', '2', '3'})
        view->addResourceToDestroy(make<Resource>(journal, name));

    // Being added to a parent is not enough for init; the parent must reach the stage. Moving it
    // on to another layer must not run init again.
    EXPECT_EQ(view->initCount, 0);
    runtime().stage().displayList().addChild(parent);
    runtime().stage().overlay().addChild(parent);
    EXPECT_EQ(view->initCount, 1);

    view->destroy();
    EXPECT_EQ(journal, "321");
    // The view itself stays in its parent; only what lies below it is taken apart.
    EXPECT_EQ(view->parent(), parent.get());
    EXPECT_EQ(view->numChildren() + box->numChildren(), 0);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(armature->width(), 220);
}

TEST_F(ViewTest, AModalControllerPausesItsPresenterAndStaysItsMakers)
{
    const auto presenter = make<ViewController>(make<View>());
    const auto modal = make<ViewController>(make<View>());
    const Ref<FrameClip> clip = presenter->view()->addChild(make<FrameClip>(std::vector<Drawing>(2), 12));

    presenter->presentModalViewController(modal);
    EXPECT_THROW(presenter->presentModalViewController(make<ViewController>(make<View>())), Error);
    // While a modal controller is up, resume has no effect on the presenter: its clip stays paused
    // until the dismissal.
    presenter->resume();
    EXPECT_FALSE(clip->isPlaying());
    // Index 1 places the modal view above the clip at index 0.
    EXPECT_EQ(presenter->view()->getChildIndex(modal->view()), 1);

    presenter->dismissModalViewController();
    EXPECT_TRUE(clip->isPlaying());
    presenter->presentModalViewController(modal);
    presenter->destroy();
    // The presenter only detaches the modal view. Destroying the controller is left to whoever
    // made it.
    EXPECT_FALSE(modal->isDestroyed());
    EXPECT_EQ(modal->view()->parent(), nullptr);
}

/// Enters and exits only when told to, and writes down what happens to it.
class SlowMode final : public ModeViewController {
public:
    SlowMode(std::string& journal, std::string name, int type)
        : ModeViewController(make<View>(), make<LunkoTownBoardSet>()), _journal(journal), _name(std::move(name)),
          _type(type)
    {}

    int transitionType() const override { return _type; }
    void start() override { _journal += _name + ":start "; }
    void exit() override { _journal += _name + ":exit "; }

private:
    void onDestroy() override { _journal += _name + ":destroy "; }

    std::string& _journal;
    std::string _name;
    int _type;
};

class SwitcherTest : public RuntimeTest {
protected:
    // The first mode's transition type decides whether the next one starts at once or waits. The
    // switcher does not call start on this first mode, so no journal begins with "a:start".
    void begin(int firstType)
    {
        a = make<SlowMode>(journal, "a", firstType);
        switcher = make<SwitcherViewController>(make<View>(), a, overlay);
    }

    // Compares the switcher's children with the views of the given controllers, lowest first. The
    // numbers must agree too, so a view left behind fails the check.
    bool isStacked(const std::vector<Ref<IViewController>>& bottomUp) const
    {
        return std::ranges::equal(switcher->view()->children(), bottomUp, {}, {}, &IViewController::view);
    }

    // Declared before the modes so that it is destroyed after them: they refer to it and write to
    // it when they are destroyed.
    std::string journal;
    Ref<SlowMode> a;
    Ref<SlowMode> b = make<SlowMode>(journal, "b", 0);
    Ref<SlowMode> c = make<SlowMode>(journal, "c", 0);
    Ref<ViewController> overlay = make<ViewController>(make<View>());
    Ref<SwitcherViewController> switcher;
};

// With type 0 the next mode starts while the old one is still leaving. Switching on to "c"
// destroys "a" at once, although "b" has not finished entering, so that no more than two modes are
// stacked.
TEST_F(SwitcherTest, AnOverlappedModeGoesWhenTheNextHasEnteredOrIsItselfReplaced)
{
    begin(0);
    switcher->switchToViewController(b);
    EXPECT_TRUE(isStacked({a, b, overlay}));

    switcher->switchToViewController(c);
    // This event comes too late, as "b" is itself on its way out. It must change nothing.
    b->enterFinishedEvent().invoke();
    EXPECT_TRUE(isStacked({b, c, overlay}));

    c->enterFinishedEvent().invoke();
    EXPECT_TRUE(isStacked({c, overlay}));
    EXPECT_EQ(journal, "a:exit b:start a:destroy b:exit c:start b:destroy ");
}

// With type 3 the next mode waits below the leaving one. Replacing "b" while it waits destroys it
// unstarted, and "a" is not told to exit a second time.
TEST_F(SwitcherTest, OfTheModesThatWaitForAnExitOnlyTheLastStarts)
{
    begin(3);
    switcher->switchToViewController(b);
    switcher->switchToViewController(c);
    EXPECT_TRUE(isStacked({c, a, overlay}));

    a->exitFinishedEvent().invoke();
    EXPECT_TRUE(isStacked({c, overlay}));
    EXPECT_EQ(journal, "a:exit b:destroy a:destroy c:start ");
}

TEST_F(SwitcherTest, DestroyedInMidSwitchItDestroysBothModesAndStartsNeither)
{
    begin(TransitionTypes::SUPPORT_EXIT);
    switcher->switchToViewController(b);
    switcher->destroy();
    // Raised after the switcher is gone, so it must not start "b". The overlay was handed in from
    // outside and survives.
    a->exitFinishedEvent().invoke();

    EXPECT_EQ(journal, "a:exit a:destroy b:destroy ");
    EXPECT_FALSE(overlay->isDestroyed());
}

// The last three rows lie on halves: 0.5 becomes 1, -0.5 becomes 0 and -1.5 becomes -1. std::round
// takes halves away from zero and would give -1 and -2 for the last two.
TEST(CoordinateSystemTest, TheSlackIsRoundedWithHalvesUpward)
{
    const struct {
        Size screen;
        double slack;
    } cases[] = {{{2048, 1536}, 339}, {{1920, 1080}, -2}, {{1024, 768}, 169}, {{2560, 1600}, 140},
                 {{2047, 1154}, 1},   {{2049, 1154}, 0},  {{2051, 1154}, -1}};
    for (const auto& [screen, slack] : cases) {
        CoordinateSystem coordinates;
        coordinates.setup(screen.width, screen.height);
        EXPECT_EQ(coordinates.slack(), slack) << screen.width << 'x' << screen.height;
    }
}

} // namespace
} // namespace lunko::testing
