/*
 * Drives the download screen with a scripted download in place of a real one, and reads the result
 * from the scene, the analytics events and the list of calls that the screen made. A test opens
 * the screen, fires the download's events by hand, reports files one at a time, and taps or waits.
 * Files advance the bar in steps, failures lead to a delayed retry, and a hidden-circles game runs
 * beside them until the exit is taken. Each opening gets its own download, because a screen
 * destroys the one it was given.
 */
#include "ComposedTest.h"
#include "library/modules/download/DownloadModeViewController.h"
#include "library/settingsandservices/Settings.h"
#include "runtime/display/Stage.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Scene.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace lunko::testing {
namespace {

namespace scene = tools::scene;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

/// A download that goes exactly as the test says.
struct ScriptedDownload final : IAssetsDownloadManager {
    // The tracker is ignored: tests report progress by calling the screen directly. The two start
    // methods just note their names, so nothing happens until a test invokes one of the events.
    void startParsing(const Ref<IDownloadProgressTracker>&) override { calls.push_back("parse"); }
    void startDownloading() override { calls.push_back("download"); }
    SingleEvent<int>& assetsParsingCompleteEvent() override { return parsed; }
    SingleEvent<>& metadataDownloadFailed() override { return listFailed; }
    SingleEvent<>& assetsDownloadCompleteEvent() override { return complete; }
    SingleEvent<const std::string&>& assetsDownloadFailedEvent() override { return failed; }

    std::vector<std::string> calls;
    SingleEvent<int> parsed;
    SingleEvent<> listFailed;
    SingleEvent<> complete;
    SingleEvent<const std::string&> failed;
};

class DownloadScreenTest : public ComposedTest {
protected:
    DownloadScreenTest() : ComposedTest({.size = {2048, 1154}})
    {
        injector.get<ISettings>()->setSelectedLanguage("en");
    }

    /// Replaces any earlier screen, and runs until it has entered.
    void open()
    {
        if (screen)
            screen->destroy();
        download = make<ScriptedDownload>();
        screen = make<DownloadModeViewController>(injector.get<IDownloadModeMainView>(), download,
                                                  injector.get<IAnalyticsService>(), injector.get<IBoardSet>(),
                                                  injector.get<ISoundMixer>());
        // The counter is shared by the screens of one test, so a test that opens several has to
        // reset it.
        screen->downloadCompleteEvent().set({this, [this] { ++completions; }});
        runtime().stage().displayList().addChild(screen->view());
        screen->startDownload();
        // The first call arrives some time after startDownload(), once the screen has entered. A
        // timeout ends this helper but not the test that called it.
        ASSERT_TRUE(until(2000, [this] { return !download->calls.empty(); }));
    }

    void receive(int files)
    {
        while (files-- > 0)
            screen->notifyProgress();
    }

    void find(std::string_view circleIds, const std::string& suffix = "")
    {
        // One tap for each letter: "ab" with suffix "2" taps circle_a2 and then circle_b2.
        for (const char id : circleIds)
            player.tap("circle_" + std::string(1, id) + suffix);
    }

    [[nodiscard]] auto untilScreenPlays(const std::string& animation)
    {
        return until(5000, [&] { return scene::armature("download_screen", animation).has_value(); });
    }

    static Ref<Armature> ball() { return scene::armature("loader").value().object; }
    void touchBall() { player.touch(scene::armature("loader").value().bounds.center()); }
    // Counts the points whose current animation is "in", one for each pair of circles that was
    // found.
    static std::size_t filledPoints() { return scene::armatures("point", "in").size(); }

    tools::Driver player{host(), [] { return Ref<Object>(); }};
    Ref<ScriptedDownload> download;
    Ref<DownloadModeViewController> screen;
    int completions = 0;
};

TEST_F(DownloadScreenTest, TheBarStepsByTwentiethsOfTheTotalRoundedAndNeverPastItsEnd)
{
    // A step takes a twentieth of the total, rounded: 30 / 20 = 1.5 becomes 2 files a step, so 30
    // files give 15 steps. 50 / 20 = 2.5 becomes 3, and 50 files give 16 whole steps. 25 files at
    // 1 a step would give 25, but the bar ends at 20. 9 / 20 rounds to 0, and the bar does not
    // move.
    struct Case {
        int files;
        int steps;
        const char* percentage;
        const char* text;
    };
    for (const Case& expected : {Case{0, 0, "1%", "Downloading magic stuff"},
                                 {9, 0, "1%", "Downloading magic stuff"},
                                 {10, 10, "50%", "Downloading animals"},
                                 {25, 20, "100%", "Downloading almost done"},
                                 {30, 15, "75%", "Downloading bubble thoughts"},
                                 {50, 16, "80%", "Downloading surprises"}}) {
        SCOPED_TRACE(expected.files);
        open();
        // Events pile up over the cases, so the reports are counted from here on.
        const auto reportsBefore = std::ssize(events(EventKind::Analytics));
        download->parsed.invoke(expected.files);
        receive(expected.files);
        // Gives the ball time to glide to its new place.
        wait(1100);

        EXPECT_THAT(scene::texts(), UnorderedElementsAre(expected.percentage, expected.text));
        // A step is 58 units and 5 percent: 16 steps put the ball at 443 + 928 = 1371, with 80% on
        // the label. With no steps the label reads 1%.
        EXPECT_EQ(ball()->position(), (Point{443.0 + 58 * expected.steps, 550}));
        EXPECT_EQ(std::ssize(events(EventKind::Analytics)) - reportsBefore, expected.steps);
    }
    EXPECT_EQ(events(EventKind::Analytics).back(), "Download.Progress percentage=80");
}

TEST_F(DownloadScreenTest, InArabicTheBarAndThePointsFillFromTheRight)
{
    for (const bool isArabic : {false, true}) {
        SCOPED_TRACE(isArabic);
        injector.get<ISettings>()->setSelectedLanguage(isArabic ? "ar" : "en");
        open();
        ASSERT_TRUE(untilScreenPlays("town_game"));
        // Of 20 files each one is a step, so 5 files move the ball by 5 * 58 = 290: from 443 to
        // 733, or in Arabic from 1605 down to 1315.
        download->parsed.invoke(20);
        receive(5);
        find("ab");
        wait(1100);

        const double start = isArabic ? 1605 : 443;
        const double along = isArabic ? -1 : 1;
        EXPECT_EQ(ball()->position(), (Point{start + along * 58 * 5, 550}));
        const Rect fill = scene::bone("growing_bar/fill").value().bounds;
        // The fixed edge of the fill is the one where reading starts, its right edge in Arabic.
        EXPECT_NEAR(isArabic ? fill.right() : fill.x, start, 3);
        EXPECT_NEAR(fill.width, 290, 3);
        const Rect label = scene::bone("count").value().bounds;
        EXPECT_NEAR(label.center().x, ball()->position().x, 10);

        // Where the reader starts, and nowhere else.
        std::vector<double> filled;
        std::vector<double> empty;
        // Multiplying by -1 in Arabic turns x into a distance in reading direction, so one
        // comparison serves both languages.
        for (const scene::SeenArmature& point : scene::armatures("point"))
            (point.animation == "in" ? filled : empty).push_back(along * point.bounds.center().x);
        ASSERT_EQ(filled.size(), 2u);
        EXPECT_LT(std::ranges::max(filled), std::ranges::min(empty));
    }
}

TEST_F(DownloadScreenTest, AFailureOffersARetryAfterThreeSecondsWhichResumesWhereItWas)
{
    open();
    // Of 40 files two make a step. Three files are one step, 5%, with one file left over towards
    // the next.
    download->parsed.invoke(40);
    receive(3);
    download->failed.invoke("Story");
    wait(2000);
    // The second failure is logged too, but does not restart the three seconds: 2000 + 950 ms is
    // still too early for the touch below, and 100 ms more brings the offer.
    download->failed.invoke("Story");
    wait(950);
    touchBall();
    EXPECT_EQ(ball()->animationName(), "error");
    EXPECT_THAT(scene::texts(), Contains("Please check your internet connection"));
    EXPECT_THAT(events(EventKind::Analytics), Contains("Download.File.Fail module=Story").Times(2));

    wait(100);
    EXPECT_THAT(scene::texts(), Contains("Please check your internet connection\nPress the button to try again"));
    // A failure after the offer does not withdraw it. Of the two touches just the first starts a
    // download; the earlier one came from the parsed list.
    download->failed.invoke("Story");
    touchBall();
    touchBall();
    EXPECT_THAT(download->calls, ElementsAre("parse", "download", "download"));

    wait(4000);
    EXPECT_EQ(ball()->animationName(), "idle");
    EXPECT_THAT(scene::texts(), UnorderedElementsAre("5%", "Downloading trees"));
    // The leftover file survived the failure: this fourth file completes the second step and shows
    // 10%.
    receive(1);
    EXPECT_THAT(scene::texts(), Contains("10%"));
}

TEST_F(DownloadScreenTest, OnlyTheRetryOfAFailedListParsesAgain)
{
    open();
    download->listFailed.invoke();
    EXPECT_EQ(events(EventKind::Analytics).back(), "Download.File.Fail module=Metadata");
    wait(3100);
    touchBall();
    // Parsing has now succeeded, so the next failure concerns the files, and its retry downloads
    // without parsing again.
    download->parsed.invoke(20);
    download->failed.invoke("Game");
    wait(3100);
    touchBall();
    EXPECT_THAT(download->calls, ElementsAre("parse", "parse", "download", "download"));
}

TEST_F(DownloadScreenTest, TheFivePicturesComeRoundAfreshAndEitherCircleOfAPairCountsOnce)
{
    open();
    // The letters name five pairs of circles, tapped in varying order. The sixth round is the
    // first picture again, which must start with no points filled.
    for (const auto& [picture, ids] : {std::pair<std::string, std::string>{"town", "ecadb"},
                                       {"safari", "fghij"},
                                       {"animals", "klmno"},
                                       {"safari_animals", "zxywv"},
                                       {"clouds", "pqrtu"},
                                       {"town", "abcde"}}) {
        SCOPED_TRACE(picture);
        ASSERT_TRUE(untilScreenPlays(picture + "_game"));
        EXPECT_EQ(scene::armatures({}, "search").size(), 10u);
        EXPECT_EQ(filledPoints(), 0u);

        // Two pairs are found by their second circle. Tapping their first circles next adds
        // nothing, so together with the third letter there are 3 points and 3 * 2 = 6 circles
        // playing "find".
        find(ids.substr(0, 2), "2");
        find(ids.substr(0, 3));
        wait(1000);
        EXPECT_EQ(filledPoints(), 3u);
        EXPECT_EQ(scene::armatures({}, "find").size(), 6u);

        // Both points end their animations on a full count; no picture may be skipped for that.
        find(ids.substr(3, 1));
        wait(200);
        find(ids.substr(4));
        ASSERT_TRUE(untilScreenPlays(picture + "_out"));
    }
    // Six rounds of five finds make 30 sounds; the repeated taps on found pairs are silent.
    EXPECT_EQ(events().count("circle.mp3"), 30);
}

TEST_F(DownloadScreenTest, TheExitIsOfferedAtTheFinishAndRunsOnceWhateverThePictureWasDoing)
{
    // With 0 the download completes right at the last find, while the picture is still reacting to
    // it; with 1500 it completes later.
    for (const Milliseconds sinceLastFind : {0, 1500}) {
        SCOPED_TRACE(sinceLastFind);
        open();
        completions = 0;
        ASSERT_TRUE(untilScreenPlays("town_game"));
        EXPECT_FALSE(scene::bone("v_btn"));
        find("abcde");
        wait(sinceLastFind);
        download->complete.invoke();
        wait(4000);
        // Completing the download is not enough: the screen waits for a tap on the exit.
        EXPECT_EQ(completions, 0);

        player.tap("v_btn");
        // The second tap falls into the exit that is already running and must not complete the
        // screen twice.
        wait(50);
        player.tap("v_btn");
        wait(4000);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(events(EventKind::Analytics).back(), "Download.Complete");
    }
}

TEST_F(DownloadScreenTest, DestroyingItEndsTheDownloadAndTheRetryOffer)
{
    open();
    download->listFailed.invoke();
    screen->destroy();
    // Past the three seconds after which the retry would have been offered.
    wait(4000);
    EXPECT_TRUE(download->isDestroyed());
    EXPECT_TRUE(scene::armatures().empty());
    EXPECT_TRUE(scene::texts().empty());
}

} // namespace
} // namespace lunko::testing
