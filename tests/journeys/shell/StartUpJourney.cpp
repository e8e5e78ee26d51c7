/*
 * Follows the application from launch through loss of its graphics context, stays in the
 * background and errors. The host stands in for the device: it sets the screen size and kind,
 * takes the context away and gives back sound and pixels. Tests that need another device or
 * package restart with it before they launch.
 */
#include "AppJourney.h"
#include "LunkoTown.h"
#include "library/LunkoRootBase.h"
#include "runtime/core/EventLoop.h"
#include "runtime/storage/Storage.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class StartUpJourney : public AppJourney {
protected:
    // Empty until the application has a context, so check it before use in tests that launch
    // without one.
    const Ref<LunkoRootBase>& root() { return std::dynamic_pointer_cast<LunkoTown>(driver().application())->root(); }

    bool isAnythingHeard(Milliseconds duration)
    {
        // Only the left channel is looked at; one sample other than zero counts as sound.
        return std::ranges::any_of(host().listen(duration), [](const StereoFrame& frame) { return frame.left != 0; });
    }

    std::vector<std::uint8_t> picture() { return host().screenshot().pixels; }
};

TEST_F(StartUpJourney, ScreensAreReportedInOrderAndOnlyTheFirstLaunchIsTheFirstEver)
{
    launchInto(Mode::Games);
    const std::vector<std::string> screens = events(EventKind::Screen);
    // The first two and last three screens are taken below, which needs at least five; those
    // between are left open.
    ASSERT_GE(screens.size(), 5u);
    EXPECT_THAT(std::span(screens).first(2), ElementsAre("Start App", "appInit"));
    EXPECT_THAT(std::span(screens).last(3), ElementsAre("MainMenu", "MainTutorial", "GamesMode"));
    EXPECT_EQ(events().count("first app launch ever"), 1);

    restart();
    launchToMainMenu();
    EXPECT_EQ(events().count("first app launch ever"), 0);
    EXPECT_THAT(runtime().storage().read("logging/log.txt"), HasSubstr("Startup"));
}

TEST_F(StartUpJourney, TheSplashPictureFillsAWideScreenUntilThereIsAContext)
{
    restart({.size = {1600, 720}});
    host().loseContext();
    launch();
    wait(500);
    EXPECT_FALSE(root());
    EXPECT_EQ(colorAt(2, 716), 0x7DCB6Fu);
    EXPECT_EQ(colorAt(1597, 716), 0x7DCB6Fu);

    host().restoreContext();
    wait(100);
    EXPECT_TRUE(root());
}

TEST_F(StartUpJourney, TheDesignFillsTheScreensHeightAndIsCentred)
{
    // The scale is height / 1154, and x centres a design 2048 wide. At 1024x768 it is 1363 wide,
    // and half of 1024 - 1363 gives -169. At 1920x1080 it is 1917 wide, which leaves 2 at the
    // left.
    for (const auto& [size, x] : {std::pair{Size{2048, 1154}, 0}, {{1024, 768}, -169}, {{1920, 1080}, 2}}) {
        restart({.size = size});
        launch();
        step();
        EXPECT_DOUBLE_EQ(root()->scaleY(), size.height / 1154.0);
        EXPECT_EQ(root()->x(), x);
    }
}

TEST_F(StartUpJourney, InTheBackgroundItKeepsItsLastPictureAndIsSilentUntilItHasAContextAgain)
{
    launchToMainMenu();
    ASSERT_TRUE(isAnythingHeard(500));
    const auto last = picture();

    host().setActive(false);
    host().loseContext();
    // The first 100 ms after the switch are not judged, so sound already under way may run out.
    host().listen(100);
    EXPECT_FALSE(isAnythingHeard(500));
    host().setActive(true);
    EXPECT_FALSE(isAnythingHeard(500));
    EXPECT_TRUE(picture() == last);

    host().restoreContext();
    EXPECT_TRUE(isAnythingHeard(1000));
    EXPECT_FALSE(picture() == last);
    press();
    EXPECT_TRUE(until(3000, "MainTutorial"));
}

TEST_F(StartUpJourney, OnlyIosCallsItsSupportExtensionEveryTwentySeconds)
{
    for (const auto& [kind, lines] : {std::pair{DeviceKind::Ios, 2}, {DeviceKind::Android, 0}}) {
        restart({.kind = kind});
        launch();
        wait(19900);
        EXPECT_EQ(events().count("[AppHelper]"), 0);
        // Makes 40.2 seconds in all, just past the second call at 40, hence two lines on iOS.
        wait(20300);
        EXPECT_EQ(events().count("[AppHelper]"), lines);
    }
}

TEST_F(StartUpJourney, AnErrorBeforeThereIsARootIsLoggedAndEndsTheProgram)
{
    std::filesystem::create_directories(scratchPath("empty"));
    restart({.packageDirectory = scratchPath("empty")});
    launch();
    wait(100);
    EXPECT_EQ(host().system().exitStatus(), EXIT_FAILURE);
    EXPECT_THAT(runtime().storage().read("logging/log.txt"), HasSubstr("splash/picture"));
}

TEST_F(StartUpJourney, ALaterErrorIsTrackedAndPlayGoesOn)
{
    launchToMainMenu();
    // Thrown from the event loop, so it passes through the application's own handling and not
    // through the test.
    runtime().loop().post({this, [] { throw Error("The wheels came off"); }});
    press();
    EXPECT_TRUE(until(3000, "MainTutorial"));
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_THAT(runtime().storage().read("logging/log.txt"), HasSubstr("The wheels came off"));
}

} // namespace
} // namespace lunko::testing
