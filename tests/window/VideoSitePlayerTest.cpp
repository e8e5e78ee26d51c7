#include "ShowcaseTest.h"
#include "tools/server/FileResponse.h"
#include "tools/server/Server.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace lunko::testing {
namespace {

/// The video site's player page in a real web view, driven as the application's android player drives it. A page is
/// hidden while its web view is.
class WindowVideoSitePlayerTest : public ShowcaseTest {
protected:
    inline static const std::string VIDEO = "document.querySelector('video')";

    WindowVideoSitePlayerTest() : _server({.root = LUNKO_CONTENT_DIR}) {}

    void openPlayer()
    {
        start();
        send("web " + _server.url() + "/video-site/apiplayer?version=3");
        ASSERT_TRUE(untilLine("page onReady"));
    }

    /// Returns once the page knows.
    void showPage(bool isShown)
    {
        command(isShown ? "showweb" : "hideweb");
        ASSERT_TRUE(until([&] { return pageSays("document.visibilityState") == (isShown ? "visible" : "hidden"); }));
    }

    void runInPage(const std::string& script) { send("call eval " + nlohmann::json::array({script}).dump()); }

    /// The value of an expression in the page.
    template <class T = std::string>
    T pageSays(const std::string& expression)
    {
        runInPage(fmt::format("console.log(`lunko:value:${{{}}}`)", expression));
        T value{};
        wordsAfter("page value=") >> std::boolalpha >> value;
        return value;
    }

    double videoTime() { return pageSays<double>(VIDEO + ".currentTime"); }
    /// Without the page's knowledge, as a browser may.
    void pauseVideoBehindThePagesBack() { runInPage(VIDEO + ".pause()"); }

    /// The first answer for the video sends its head and then nothing, without closing, until the test ends.
    void stallFirstAnswerFor(const std::string& id)
    {
        const auto stall = [this](std::size_t, std::size_t, httplib::DataSink&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return !_hasEnded.load();
        };
        // The server answers with a copy of the handler.
        const auto hasStalled = std::make_shared<std::atomic<bool>>(false);
        _server.route(
            "GET", "/video-site/videos/" + id + "\\.mp4", [id, stall, hasStalled](auto& request, auto& response) {
                if (hasStalled->exchange(true))
                    return tools::respondWithFile(LUNKO_CONTENT_DIR "/videos", id + ".mp4", request, response);
                request.ranges.clear();
                response.set_content_provider(std::size_t{1} << 20, "video/mp4", stall);
            });
    }

    /// Lets a stalled answer end, so that the server can stop.
    void TearDown() override { _hasEnded = true; }

private:
    std::atomic<bool> _hasEnded = false;
    tools::Server _server;
};

TEST_F(WindowVideoSitePlayerTest, AVideoThatTheBrowserHeldBackWhileThePageWasHiddenGoesOnWhenItShows)
{
    ASSERT_NO_FATAL_FAILURE(openPlayer());
    ASSERT_NO_FATAL_FAILURE(showPage(false));
    send(R"(call loadVideoById ["chef_pancakes"])");
    // Some browsers hold back a video of a hidden page. This one plays it, so the test holds it back.
    pauseVideoBehindThePagesBack();
    const double heldAt = videoTime();

    ASSERT_NO_FATAL_FAILURE(showPage(true));
    EXPECT_TRUE(until([&] { return videoTime() > heldAt + 1; }));
}

TEST_F(WindowVideoSitePlayerTest, AVideoThatTheBrowserPausedWhileThePageShowedGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(openPlayer());
    send(R"(call loadVideoById ["chef_pancakes"])");
    ASSERT_TRUE(until([&] { return videoTime() > 0.5; }));
    // As this browser does to a playing video while only its window is hidden.
    pauseVideoBehindThePagesBack();
    const double pausedAt = videoTime();

    EXPECT_TRUE(until([&] { return videoTime() > pausedAt + 1; }));
}

TEST_F(WindowVideoSitePlayerTest, AVideoThatWasPausedStaysPausedWhenThePageShowsAgain)
{
    ASSERT_NO_FATAL_FAILURE(openPlayer());
    send(R"(call loadVideoById ["chef_pancakes"])");
    ASSERT_TRUE(until([&] { return videoTime() > 0.5; }));
    send("call pauseVideo []");

    ASSERT_NO_FATAL_FAILURE(showPage(false));
    ASSERT_NO_FATAL_FAILURE(showPage(true));
    EXPECT_TRUE(pageSays<bool>(VIDEO + ".paused"));
}

TEST_F(WindowVideoSitePlayerTest, AVideoWhoseAnswerStallsIsAskedForAgain)
{
    stallFirstAnswerFor("chef_pancakes");
    ASSERT_NO_FATAL_FAILURE(openPlayer());
    send(R"(call loadVideoById ["chef_pancakes"])");
    EXPECT_TRUE(until([&] { return videoTime() > 1; }));
}

} // namespace
} // namespace lunko::testing
