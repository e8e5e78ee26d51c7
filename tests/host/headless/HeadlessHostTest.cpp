/*
 * Checks the host that runs the runtime without a window, a loudspeaker or real time. Time moves
 * only when a test waits, so ticks, frames and sounds can be expected at exact moments. Pictures
 * and sound are produced only on request, and a restart begins a new run on the same storage. The
 * last tests load pages from a local server into the headless web view and collect its signals in
 * the order they come.
 */
#include "runtime/core/EventLoop.h"
#include "runtime/core/Random.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/Mixer.h"
#include "runtime/storage/Storage.h"
#include "support/RuntimeTest.h"
#include "tools/server/Server.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HeadlessHostTest : public RuntimeTest {};

/// Half a second at one level, which counts the frames that it had to make.
class SteadySound final : public Sound {
public:
    std::size_t madeFrames = 0;

    std::string name() const override { return "steady"; }
    std::unique_ptr<SampleSource> open() override { return std::make_unique<Source>(madeFrames); }

private:
    // Counts into the sound that opened it, so that sound must live at least as long as the
    // source.
    struct Source final : SampleSource {
        explicit Source(std::size_t& counter) : made(counter) {}

        std::size_t read(std::span<StereoFrame> frames) override
        {
            std::ranges::fill(frames, StereoFrame{0.25f, 0.25f});
            // Reading shares the bookkeeping of skipping, so both use up the same half second.
            // Only a read adds to `made`, which tells a sound that was mixed from one that was
            // passed over.
            const std::size_t count = skip(frames.size());
            made += count;
            return count;
        }

        std::size_t skip(std::size_t count) override
        {
            count = std::min(count, left);
            left -= count;
            return count;
        }

        std::size_t& made;
        std::size_t left = SAMPLE_RATE / 2;
    };
};

TEST_F(HeadlessHostTest, TimersTickAtTheirExactTimesBetweenSixtyFramesASecond)
{
    std::vector<Milliseconds> ticks;
    // Frames fall about every 16.7 ms, so 35 is between two of them and shows that ticks are not
    // rounded to frames. The third tick is due at 105, one past the first wait.
    Timer timer(35, 3, {this, [&] { ticks.push_back(now()); }});
    // A timer without an interval or an end must neither stop the clock nor crowd out frames: two
    // seconds still hold 2 * 60 = 120.
    Timer restless(0, Timer::ENDLESS, {this, [] {}});
    int frames = 0;
    runtime().renderer().enterFrame.add({this, [&] { ++frames; }});
    timer.start();
    restless.start();

    wait(104);
    EXPECT_THAT(ticks, ElementsAre(35, 70));
    wait(1896);
    EXPECT_THAT(ticks, ElementsAre(35, 70, 105));
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(now(), 2000);
    EXPECT_EQ(runtime().system().calendarTime(), host::HeadlessHost::DEFAULT_DATE + 2);
}

TEST_F(HeadlessHostTest, NothingIsPaintedOrMixedUnlessSomeoneLooksOrListens)
{
    int paintings = 0;
    // The texture calls this when it needs its pixels, so the count shows whether anything was
    // drawn.
    const auto paint = [&] {
        ++paintings;
        return std::make_shared<const Bitmap>(Size{4, 4});
    };
    runtime().stage().displayList().addChild(make<Image>(Drawing::of(std::make_shared<Texture>(Size{4, 4}, paint))));
    const auto sound = make<SteadySound>();
    bool hasCompleted = false;
    runtime().mixer().play(sound)->completed.add({this, [&] { hasCompleted = true; }});

    wait(200);
    EXPECT_EQ(paintings, 0);
    // The sound has been playing for 200 ms, yet none of its frames were made; the mixer has only
    // moved it on.
    EXPECT_EQ(sound->madeFrames, 0u);

    host().screenshot();
    const std::vector<StereoFrame> heard = host().listen(100);
    EXPECT_EQ(paintings, 1);
    ASSERT_EQ(heard.size(), SAMPLE_RATE / 10u);
    EXPECT_FLOAT_EQ(heard.back().left, 0.25f);

    ASSERT_TRUE(until(1000, [&] { return hasCompleted; }));
    // Skipped and heard parts add up to the sound's half second. Its end is noticed at a frame, so
    // it may be up to 17 ms off.
    EXPECT_NEAR(now(), 500, 17);
}

TEST_F(HeadlessHostTest, WithoutAContextOnlyTheOverlayShows)
{
    runtime().stage().displayList().addChild(make<Quad>(100, 100, 0xFF0000));
    runtime().stage().overlay().addChild(make<Quad>(10, 10, 0x00FF00));

    host().loseContext();
    // Asking for a context during the loss must not bring the stage back. Only restoreContext()
    // does, and then the red square returns without being added again.
    runtime().renderer().requestContext();
    wait(100);
    EXPECT_EQ(colorAt(5, 5), 0x00FF00u);
    EXPECT_EQ(colorAt(50, 50), 0x000000u);

    host().restoreContext();
    EXPECT_EQ(colorAt(50, 50), 0xFF0000u);
}

TEST_F(HeadlessHostTest, TheMicrophoneHearsAToneOrSilenceOrIsMissing)
{
    for (const auto& [input, level] : {std::pair{MicrophoneInput::Tone, 50}, {MicrophoneInput::Silent, 0}}) {
        restart({.microphone = input});
        std::size_t samples = 0;
        runtime().microphone()->setSilenceLevel(0);
        runtime().microphone()->addListener({this, [&](SampleBlock block) { samples += block.size(); }});
        wait(1000);
        // Samples come in blocks, so a second's count may miss the sample rate by up to one block.
        EXPECT_NEAR(samples, SAMPLE_RATE, Microphone::BLOCK_SIZE);
        EXPECT_NEAR(runtime().microphone()->activityLevel(), level, 1);
    }
    restart({.microphone = MicrophoneInput::None});
    EXPECT_EQ(runtime().microphone(), nullptr);
}

TEST_F(HeadlessHostTest, ARestartKeepsTheStorageAndRepeatsTheRun)
{
    const double first = runtime().random().next();
    runtime().storage().save("kept", "yes");
    wait(500);

    restart();
    EXPECT_EQ(now(), 0);
    // The same seed gives the same first number, whereas seed 2 below gives another.
    EXPECT_EQ(runtime().random().next(), first);
    EXPECT_EQ(runtime().storage().read("kept"), "yes");
    restart({.seed = 2});
    EXPECT_NE(runtime().random().next(), first);
}

TEST_F(HeadlessHostTest, AnUncaughtErrorFailsATestThatDoesNotTakeIt)
{
    runtime().loop().after(10, {this, [] { throw Error("expected"); }});
    runtime().loop().after(30, {this, [] { throw Error("overlooked"); }});
    wait(20);
    // Taking the errors clears them, so only the one thrown at 30 ms is left for the restart to
    // complain about.
    EXPECT_THAT(takeErrors(), ElementsAre("expected"));
    wait(20);
    // The macro expects the failure that restart() reports and swallows it, so this test itself
    // passes.
    EXPECT_NONFATAL_FAILURE(restart(), "overlooked");
}

class HeadlessWebViewTest : public RuntimeTest {
protected:
    HeadlessWebViewTest()
    {
        server().route("GET", "/player", [](httplib::Request&, httplib::Response& response) {
            // A console line of this form reaches the application as a page event, here named
            // "onReady".
            response.set_content("<script>console.log('lunko:onReady:')</script>", "text/html");
        });
        _view->loaded.add({this, [this] { _heard.emplace_back("loaded"); }});
        _view->failed.add({this, [this](int status, const std::string&) { _heard.push_back(std::to_string(status)); }});
        _view->pageEvent.add({this, [this](const std::string& name, const std::string&) { _heard.push_back(name); }});
    }

    std::vector<std::string> heardAfterLoading(const std::string& url)
    {
        _view->load(url);
        // Nothing may be reported from within load(). The news comes while time passes, and is
        // then taken out so that the next call starts with an empty list.
        EXPECT_THAT(_heard, IsEmpty());
        wait(100);
        return std::exchange(_heard, {});
    }

    Ref<WebView> _view = runtime().web().createWebView();
    std::vector<std::string> _heard;
};

TEST_F(HeadlessWebViewTest, ReportsWhatBecameOfItsLatestPage)
{
    EXPECT_THAT(heardAfterLoading(serverUrl("/player")), ElementsAre("loaded", "onReady"));
    _view->call("seekTo", "[12,true]");
    // The JSON array of arguments becomes the argument list of a script call, which the host
    // records like any other address.
    EXPECT_THAT(events(EventKind::Url), ElementsAre(serverUrl("/player"), "javascript:seekTo(12,true)"));

    // Replaced before any time passes, so this page must stay silent; otherwise a "loaded" would
    // precede the 404.
    _view->load("about:blank");
    EXPECT_THAT(heardAfterLoading(serverUrl("/nowhere")), ElementsAre("404"));
    _view->load(serverUrl("/player"));
    EXPECT_THAT(heardAfterLoading("about:blank"), ElementsAre("loaded"));
    // An address that is not fetched over HTTP has no status to give, so the failure carries 0.
    EXPECT_THAT(heardAfterLoading("file:///etc/passwd"), ElementsAre("0"));
}

TEST_F(HeadlessWebViewTest, CoversItsViewportUntilItIsDestroyed)
{
    const auto beneath = runtime().stage().displayList().addChild(make<Quad>(500, 500, WHITE));
    _view->setViewport({100, 100, 50, 50});
    // Setting the viewport alone shows nothing, as the view is not visible yet.
    EXPECT_EQ(colorAt(120, 120), WHITE);

    _view->setVisible(true);
    EXPECT_EQ(colorAt(120, 120), host::HeadlessWebView::COLOR);
    EXPECT_NE(runtime().stage().hitTest({120, 120}), beneath.get());
    // The view spans x 100 to 150, so a touch at 160 still reaches the square beneath.
    EXPECT_EQ(runtime().stage().hitTest({160, 120}), beneath.get());

    _view->destroy();
    EXPECT_EQ(colorAt(120, 120), WHITE);
}

} // namespace
} // namespace lunko::testing
