/*
 * Builds the games mode indicator, puts it on a toolbar view and checks that it can be shown
 * repeatedly and interrupted. An indicator loads its assets first, so a helper waits for its ready
 * event before handing it over. What is shown is judged in one test by counting lit pixels of a
 * screenshot, in the other by the name of the running animation.
 */
#include "ComposedTest.h"
#include "library/dependencies/views/View.h"
#include "library/modules/gamesmode/gamesmodeindicator/GamesModeIndicator.h"
#include "runtime/armature/Armature.h"
#include "runtime/display/Stage.h"

namespace lunko::testing {
namespace {

class ModeIndicatorTest : public ComposedTest {
protected:
    /// The stage is in design units, as the toolbar's is.
    ModeIndicatorTest() : ComposedTest({.size = {2048, 1154}}) {}

    Ref<IModeIndicatorViewController> readyIndicator()
    {
        const Ref<IModeIndicatorViewController> indicator =
            injector.get<IGamesModeIndicatorBuilder>()->buildModeIndicatorController();
        bool isReady = false;
        indicator->viewAssetsReady().set({this, [&] { isReady = true; }});
        // A timeout fails the test here, but the indicator is still returned.
        EXPECT_TRUE(until(5000, [&] { return isReady; }));
        return indicator;
    }

    /// Of a stage that is black where nothing is drawn.
    int paintedPixels()
    {
        const Bitmap screen = host().screenshot();
        int count = 0;
        // A pixel is four bytes, of which the first three are summed and the fourth is left out.
        // Sums up to 24 pass for black: 8 + 8 + 8 is not counted, 9 + 8 + 8 is.
        for (std::size_t i = 0; i < screen.pixels.size(); i += 4)
            count += screen.pixels[i] + screen.pixels[i + 1] + screen.pixels[i + 2] > 24;
        return count;
    }

    Ref<View> toolbar = runtime().stage().displayList().addChild(make<View>());
};

TEST_F(ModeIndicatorTest, ShowsWholeEachTimeItIsAddedAndEnteredAgain)
{
    const Ref<IModeIndicatorViewController> indicator = readyIndicator();
    std::vector<int> painted;
    // The same indicator is used three times, so something left over from one round would show in
    // the pixel count of the next.
    for (int choice = 0; choice < 3; ++choice) {
        indicator->addToView(*toolbar);
        indicator->enterIndicator();
        wait(1000);
        painted.push_back(paintedPixels());
        indicator->removeFromView(*toolbar);
        EXPECT_TRUE(toolbar->bounds().isEmpty());
    }
    // Taken off after every choice, also where it was never added.
    indicator->removeFromView(*toolbar);

    // Only the phases of its nested figures, which play on by themselves, may differ.
    EXPECT_GT(painted[0], 500'000);
    // The tolerance is one percent of the first count: 6,000 pixels if that was 600,000.
    EXPECT_NEAR(painted[1], painted[0], painted[0] / 100.0);
    EXPECT_NEAR(painted[2], painted[0], painted[0] / 100.0);
}

TEST_F(ModeIndicatorTest, EnteringStopsTheIdleSequenceAndAnEarlyDestructionFiresNothing)
{
    const Ref<IModeIndicatorViewController> indicator = readyIndicator();
    indicator->addToView(*toolbar);
    indicator->indicatorStartIdleState();
    wait(100);
    indicator->enterIndicator();
    // Long enough for the idle sequence to change the animation, had entering not stopped it.
    wait(10000);
    const auto* icon = dynamic_cast<const Armature*>(toolbar->getChildAt(0).get());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->animationName(), "enter");

    const Ref<IModeIndicatorViewController> early =
        injector.get<IGamesModeIndicatorBuilder>()->buildModeIndicatorController();
    early->viewAssetsReady().set({this, [] { ADD_FAILURE() << "a destroyed indicator reported ready"; }});
    // Destroyed while its assets may still be loading; the wait then gives a late ready event time
    // to show up as a failure.
    early->destroy();
    wait(2000);
}

} // namespace
} // namespace lunko::testing
