/*
 * Checks a video player that lives in a web view, on two kinds of device. On iOS each video is a
 * page of its own, while on Android one player page is loaded first and then steered by javascript
 * URLs. The tests compare the URLs sent, the place of the web window and the number of errors,
 * with a test server in the role of the video site.
 */
#include "library/dependencies/video/youtube/YoutubePlayer.h"

#include "library/dependencies/layout/CoordinateSystem.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "support/ErrorOf.h"
#include "support/RuntimeTest.h"
#include "tools/server/Server.h"

#include <gmock/gmock.h>

namespace lunko::testing {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::FieldsAre;

class YoutubePlayerTest : public RuntimeTest {
protected:
    explicit YoutubePlayerTest(DeviceKind kind = DeviceKind::Android)
        : RuntimeTest({.kind = kind, .size = {2048, 1536}, .isOnline = true})
    {}

    // The counter is held by reference and must outlive the player's handler. Tests with two
    // players pass separate counters to tell whose error it was.
    Ref<YoutubePlayer> makePlayer(int& errors, int x = 478)
    {
        const auto coordinates = make<CoordinateSystem>();
        coordinates->setup(2048, 1536);
        const auto player = make<YoutubePlayer>(x, 131, 1090, 613, coordinates);
        player->playerErrorEvent().set({this, [&errors] { ++errors; }});
        return player;
    }

    static bool isShown() { return runtime().stage().windows().numChildren() > 0; }
    static Rect window() { return runtime().stage().windows().bounds(); }

    int errors = 0;
};

class IosYoutubePlayerTest : public YoutubePlayerTest {
protected:
    IosYoutubePlayerTest() : YoutubePlayerTest(DeviceKind::Ios) {}
};

TEST_F(IosYoutubePlayerTest, EachVideoIsAPageAndAMissingOneIsAnError)
{
    const auto player = makePlayer(errors);
    player->loadAndPlay("a/b?c");
    EXPECT_FALSE(isShown());
    player->showPlayer();
    // The window is wider than asked for but keeps its horizontal centre: 478 + 1090 / 2 and 308.5
    // + 1429 / 2 are both 1023.
    EXPECT_THAT(window(), FieldsAre(308.5, DoubleNear(174.36, 0.01), 1429, DoubleNear(815.92, 0.01)));
    EXPECT_TRUE(until(1000, [this] { return errors == 1; }));
    player->stop();
    // The video id is escaped so that its slash and question mark stay part of the path, and
    // stop() leaves the video by loading a blank page.
    EXPECT_THAT(events(EventKind::Url),
                ElementsAre(serverUrl("/video-site/embed/a%2Fb%3Fc?rel=0&showinfo=0"), "about:blank"));

    EXPECT_EQ(errorOf([&] { player->load("a", "hd"); }), "not implemented");
    EXPECT_EQ(errorOf([&] { player->pause(); }), "not supported");
    player->destroy();
    EXPECT_FALSE(isShown());
}

TEST_F(YoutubePlayerTest, AVideoWaitsForThePlayerAndThenShowsItself)
{
    const auto player = makePlayer(errors);
    player->loadAndPlay("a\"b");
    // This pause comes before the player page is ready and sends nothing. The list below therefore
    // has a single pauseVideo, from the second call.
    player->pause();
    ASSERT_TRUE(until(1000, isShown));
    EXPECT_THAT(window(), FieldsAre(308.5, DoubleNear(174.36, 0.01), 1429, DoubleNear(815, 1e-6)));
    player->pause();
    player->play();
    player->destroy();
    EXPECT_FALSE(isShown());

    const std::string api = serverUrl("/video-site/apiplayer?version=3");
    // The size is set before the video is loaded, the quote in the id is escaped for the script,
    // and destroy() ends with stopVideo.
    EXPECT_THAT(events(EventKind::Url),
                ElementsAre(api, api, "javascript:setSize(1429,815)", R"(javascript:loadVideoById("a\"b"))",
                            "javascript:pauseVideo()", "javascript:playVideo()", "javascript:stopVideo()"));
}

TEST_F(YoutubePlayerTest, StoppingOrHidingDropsAVideoThatWaits)
{
    for (const auto leave : {&YoutubePlayer::stop, &YoutubePlayer::hidePlayer}) {
        restart();
        const auto player = makePlayer(errors);
        player->loadAndPlay("a");
        (*player.*leave)();
        // Waiting for setSize shows that the page did become ready, so a missing loadVideoById
        // means the video was dropped and not just late.
        ASSERT_TRUE(until(1000, "setSize"));
        EXPECT_EQ(events().count("loadVideoById"), 0);
        EXPECT_FALSE(isShown());
    }
}

TEST_F(YoutubePlayerTest, ALaterPlayerTakesOverWithItsOwnWindowAndErrors)
{
    const auto first = makePlayer(errors);
    first->loadAndPlay("a");
    ASSERT_TRUE(until(1000, isShown));

    int laterErrors = 0;
    const auto later = makePlayer(laterErrors, 578);
    EXPECT_FALSE(isShown());
    later->showPlayer();
    later->loadAndPlay("b");
    // Destroying the replaced player must not touch its successor: the last URL is still the load
    // of "b", not a stopVideo. The window stays at 408.5, which is 100 further right, as 578 is
    // from 478.
    first->destroy();
    EXPECT_EQ(events(EventKind::Url).back(), R"(javascript:loadVideoById("b"))");
    EXPECT_EQ(window().x, 408.5);

    host().webViews().latest()->pageEvent("onError", "100");
    EXPECT_EQ(events().count("Player error: 100"), 1);
    EXPECT_EQ(std::pair(errors, laterErrors), std::pair(0, 1));
}

TEST_F(YoutubePlayerTest, ASiteThatFailedIsTriedAgainForTheNextVideo)
{
    server().route("GET", "/video-site/.*", [](auto&, auto& response) { response.status = 503; });
    const auto player = makePlayer(errors);
    // The error arrives before a video is asked for, so making the player already starts loading
    // the page. The later loadAndPlay has to load it again.
    ASSERT_TRUE(until(1000, "loader error 503"));
    EXPECT_EQ(errors, 1);

    server().resetRoutes();
    player->loadAndPlay("a");
    EXPECT_TRUE(until(1000, isShown));
}

} // namespace
} // namespace lunko::testing
