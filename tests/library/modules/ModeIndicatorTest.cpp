#include "ComposedTest.h"
#include "library/dependencies/views/View.h"
#include "library/modules/gamesmode/GamesModeIndicator.h"
#include "runtime/armature/Armature.h"
#include "runtime/display/Stage.h"

namespace lunko::testing {
namespace {

class ModeIndicatorTest : public ComposedTest {
protected:
    Ref<IModeIndicatorViewController> readyIndicator()
    {
        const Ref<IModeIndicatorViewController> indicator =
            injector.get<IGamesModeIndicatorBuilder>()->buildModeIndicatorController();
        bool isReady = false;
        indicator->viewAssetsReady().set({this, [&] { isReady = true; }});
        EXPECT_TRUE(until(5000, [&] { return isReady; }));
        return indicator;
    }

    Ref<View> toolbar = runtime().stage().displayList().addChild(make<View>());
};

TEST_F(ModeIndicatorTest, ShowsWholeEachTimeItIsAddedAndEnteredAgain)
{
    const Ref<IModeIndicatorViewController> indicator = readyIndicator();
    std::vector<Bitmap> shown;
    for (int choice = 0; choice < 3; ++choice) {
        indicator->addToView(*toolbar);
        indicator->enterIndicator();
        wait(3000);
        shown.push_back(host().screenshot());
        indicator->removeFromView(*toolbar);
        EXPECT_TRUE(toolbar->bounds().isEmpty());
    }
    // Taken off after every choice, also where it was never added.
    indicator->removeFromView(*toolbar);

    EXPECT_NE(shown[0].pixels, Bitmap(shown[0].size).pixels);
    EXPECT_EQ(shown[1].pixels, shown[0].pixels);
    EXPECT_EQ(shown[2].pixels, shown[0].pixels);
}

TEST_F(ModeIndicatorTest, EnteringStopsTheIdleSequenceAndAnEarlyDestructionFiresNothing)
{
    const Ref<IModeIndicatorViewController> indicator = readyIndicator();
    indicator->addToView(*toolbar);
    indicator->indicatorStartIdleState();
    wait(100);
    indicator->enterIndicator();
    wait(10000);
    const auto* icon = dynamic_cast<const Armature*>(toolbar->getChildAt(0).get());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->animationName(), "enter");

    const Ref<IModeIndicatorViewController> early =
        injector.get<IGamesModeIndicatorBuilder>()->buildModeIndicatorController();
    early->viewAssetsReady().set({this, [] { ADD_FAILURE() << "a destroyed indicator reported ready"; }});
    early->destroy();
    wait(2000);
}

} // namespace
} // namespace lunko::testing
