#include "ShowcaseTest.h"
#include "tools/server/Server.h"

#include <fmt/format.h>

namespace lunko::testing {
namespace {

/// The video site's player page in a real web view, driven as the application's android player drives it. A page is
/// hidden while its web view is.
class WindowVideoSitePlayerTest : public ShowcaseTest {
protected:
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

    double videoTime() { return pageSays<double>("document.querySelector('video').currentTime"); }

private:
    tools::Server _server;
};

TEST_F(WindowVideoSitePlayerTest, AVideoThatTheBrowserHeldBackWhileThePageWasHiddenGoesOnWhenItShows)
{
    ASSERT_NO_FATAL_FAILURE(openPlayer());
    ASSERT_NO_FATAL_FAILURE(showPage(false));
    send(R"(call loadVideoById ["chef_pancakes"])");
    // Some browsers hold back a video of a hidden page. This one plays it, so the test holds it back.
    runInPage("document.querySelector('video').pause()");
    const double heldAt = videoTime();

    ASSERT_NO_FATAL_FAILURE(showPage(true));
    EXPECT_TRUE(until([&] { return videoTime() > heldAt + 1; }));
}

TEST_F(WindowVideoSitePlayerTest, AVideoThatWasPausedStaysPausedWhenThePageShowsAgain)
{
    ASSERT_NO_FATAL_FAILURE(openPlayer());
    send(R"(call loadVideoById ["chef_pancakes"])");
    ASSERT_TRUE(until([&] { return videoTime() > 0.5; }));
    send("call pauseVideo []");

    ASSERT_NO_FATAL_FAILURE(showPage(false));
    ASSERT_NO_FATAL_FAILURE(showPage(true));
    EXPECT_TRUE(pageSays<bool>("document.querySelector('video').paused"));
}

} // namespace
} // namespace lunko::testing
