/*
 * Plays short sample videos through two player interfaces and checks what the screen shows, what
 * is heard and which events arrive, on a clock that the tests move themselves. The stage is first
 * painted white, so that a pixel tells whether the picture, its black bars or the application
 * shows there. Handlers append words to one shared list, news, whose order is then compared. The
 * timings rest on colors.mp4 showing red, green and blue for about a second each.
 */
#include "library/dependencies/video/AndroidVideoPlayer.h"
#include "library/dependencies/video/StreamVideo.h"
#include "library/dependencies/video/StreamVideoPlayerProvider.h"
#include "runtime/core/Error.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/Mixer.h"
#include "support/RuntimeTest.h"
#include "support/Samples.h"
#include "videoplayer/VideoPlayerController.h"

#include <gmock/gmock.h>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;

class VideoTest : public RuntimeTest {
protected:
    VideoTest() { paintApplication(); }

    static void paintApplication() { runtime().stage().displayList().addChild(make<Quad>(1280, 720, WHITE)); }

    std::string colorNameAt(int x, int y)
    {
        // The mask keeps the top bit of each channel, so colours that are slightly off still
        // match: 0xF01008 becomes 0x800000, red. A mixture outside these five, such as 0xFFFF00
        // turning into 0x808000, makes at() throw.
        const std::map<Color, std::string> names{
            {0x000000, "black"}, {0x800000, "red"}, {0x008000, "green"}, {0x000080, "blue"}, {0x808080, "white"}};
        return names.at(colorAt(x, y) & 0x808080);
    }

    Handler<> noting(std::string what)
    {
        // The text is captured by value, since the handler runs after this call has returned.
        return {this, [this, what] { news.push_back(what); }};
    }

    std::vector<std::string> news;
};

class NativeVideoTest : public VideoTest {
protected:
    NativeVideoTest()
    {
        player->initPlayer(100, 100, 500, 400);
        player->videoStarted().set(noting("started"));
        player->videoCompleted().set(noting("completed"));
    }

    Ref<IAndroidVideoPlayer> player = make<AndroidVideoPlayer>();
};

TEST_F(NativeVideoTest, PlaysLetterboxedInItsWindowAndThenUncoversTheApplication)
{
    player->playVideo(samplePath("colors.mp4"));
    EXPECT_THAT(news, ElementsAre());
    wait(500);
    EXPECT_THAT(news, ElementsAre("started"));
    EXPECT_THAT(events(EventKind::Video), ElementsAre("colors.mp4"));
    // The window spans x 100 to 600 and y 100 to 500. A picture 500 wide and 200 high leaves bars
    // of 100 above and below, so it begins at y = 200: 202 is picture, 198 is bar, and x = 98 lies
    // outside the window.
    EXPECT_EQ(colorNameAt(102, 202), "red");
    EXPECT_EQ(colorNameAt(102, 198), "black");
    EXPECT_EQ(colorNameAt(98, 202), "white");
    // The video takes no touches: a hit test inside its window still finds the white quad.
    EXPECT_EQ(runtime().stage().hitTest({300, 300}), runtime().stage().displayList().getChildAt(0).get());

    // 500 + 2499 ms is just short of the video's three seconds, so a blue frame still stands. The
    // 2 ms below carry the clock past the end.
    EXPECT_NEAR(std::ranges::max(host().listen(2499), {}, &StereoFrame::left).left, 0.5, 0.1);
    EXPECT_EQ(colorNameAt(598, 398), "blue");
    wait(2);
    EXPECT_THAT(news, ElementsAre("started", "completed"));
    EXPECT_EQ(colorNameAt(300, 300), "white");
}

TEST_F(NativeVideoTest, HoldsStillInTheBackgroundAndForGoodWhenPaused)
{
    player->playVideo(samplePath("colors.mp4"));
    wait(1500);
    host().setActive(false);
    EXPECT_THAT(runtime().mixer().playingSounds(), ElementsAre());
    wait(10000);
    host().setActive(true);
    // The ten seconds in the background do not count: playback is still at about 1500 ms, in the
    // green second.
    EXPECT_EQ(colorNameAt(300, 300), "green");
    wait(1000);
    EXPECT_THAT(runtime().mixer().playingSounds(), ElementsAre("colors.mp4"));

    player->pause();
    // Returning to the foreground must not undo an explicit pause. Playback stays near 2500 ms, in
    // blue, and no completion arrives.
    host().setActive(false);
    host().setActive(true);
    wait(10000);
    EXPECT_EQ(colorNameAt(300, 300), "blue");
    EXPECT_THAT(news, ElementsAre("started"));
}

TEST_F(NativeVideoTest, NothingIsHeardOfAVideoThatWasStoppedOrReplaced)
{
    player->playVideo(samplePath("tiny.mp4"));
    // No time has passed since playVideo, so the start is still pending and has to be dropped.
    player->stop();
    wait(1000);
    EXPECT_THAT(news, ElementsAre());
    EXPECT_EQ(colorNameAt(300, 300), "white");

    player->playVideo(samplePath("tiny.mp4"));
    player->playVideo(samplePath("colors.mp4"));
    wait(2000);
    // The one start is that of the replacement. It is at most 2000 ms into its three seconds, so
    // no completion is due yet.
    EXPECT_THAT(news, ElementsAre("started"));
}

TEST_F(NativeVideoTest, TheNextVideoMayStartFromTheEndOfTheLast)
{
    // This replaces the handler that noted completions, which is why news holds just two starts.
    // It also calls playVideo from inside the player's own event.
    player->videoCompleted().set({this, [this] { player->playVideo(samplePath("colors.mp4")); }});
    player->playVideo(samplePath("tiny.mp4"));
    wait(2000);
    EXPECT_THAT(news, ElementsAre("started", "started"));
    EXPECT_EQ(colorNameAt(300, 300), "green");
}

TEST_F(NativeVideoTest, AFileThatCannotBePlayedIsOnlyLogged)
{
    player->playVideo(scratchPath("missing.mp4"));
    EXPECT_TRUE(until(100, "Video player error Cannot play"));
    wait(1000);
    EXPECT_THAT(news, ElementsAre());
    EXPECT_EQ(colorNameAt(300, 300), "white");
}

TEST_F(VideoTest, ThereIsOneControllerAndItNeedsItsExtension)
{
    VideoPlayerController::instance();
    EXPECT_THROW(make<VideoPlayerController>(), Error);

    // The extension goes after a restart and before the controller is asked for again, because its
    // absence shows when the player is made.
    restart();
    host().extensions().remove("com.orvix.videoplayer");
    EXPECT_THAT([] { make<AndroidVideoPlayer>(); },
                ::testing::ThrowsMessage<Error>(::testing::StrEq("Extension context is null")));
}

TEST_F(VideoTest, AStreamVideoStartsOncePerVideoAndHidesTheDisplayUntilStopped)
{
    for (const DeviceKind kind : {DeviceKind::Android, DeviceKind::Ios, DeviceKind::Desktop}) {
        restart({.kind = kind});
        // The quad added by the constructor was on the stage from before the restart.
        paintApplication();
        news.clear();
        const Ref<IStreamVideo> video = make<StreamVideoPlayerProvider>()->streamVideo();
        EXPECT_EQ(dynamic_cast<AndroidStreamVideo*>(video.get()) != nullptr, kind == DeviceKind::Android);
        video->init({0, 0, 500, 200});
        EXPECT_EQ(runtime().stage().videoPlane().numChildren(), kind == DeviceKind::Desktop ? 0 : 1);
        video->videoStartedEvent().set(noting("started"));
        video->setVideoEndedListener(noting("ended"));

        // A file URL here and a plain path below: both forms have to play.
        video->playVideo("file://" + samplePath("tiny.mp4"));
        wait(1000);
        EXPECT_EQ(colorNameAt(250, 100), "red");
        EXPECT_FALSE(runtime().stage().displayList().isVisible());
        video->stopVideo();
        EXPECT_EQ(colorNameAt(250, 100), "white");

        video->playVideo(samplePath("colors.mp4"));
        wait(1000);
        // Destroying the second video midway brings no further "ended", even after a wait that
        // outlasts it.
        video->destroy();
        wait(5000);
        EXPECT_THAT(news, ElementsAre("started", "ended", "started"));
        EXPECT_EQ(colorNameAt(250, 100), "white");
    }
}

} // namespace
} // namespace lunko::testing
