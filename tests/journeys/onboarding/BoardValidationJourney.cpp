/*
 * Follows the question whether the family owns a board: a no leads to videos that present the
 * modes, and a yes goes on towards the main menu. The tests answer with taps and then check the
 * stored answer, the analytics, the web view's events and one pixel of the video window. The
 * shared launch resets the stored answer first, since the question depends on it. Failures of the
 * player are sent into the latest web view by hand.
 */
#include "host/headless/HeadlessWebView.h"
#include "onboarding/FirstRun.h"

#include <filesystem>

namespace lunko::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

constexpr const char* NO_NETWORK = "Please check your internet connection";

class BoardValidation : public FirstRun {
protected:
    void launchToQuestion()
    {
        install();
        // Has to come between installing and launching, so that the launch finds the question
        // still unanswered.
        settings()->setBoardValidatedPassed(false);
        launch();
        arriveAt("do_you_have_board_page");
    }

    // The headless web view paints in a colour of its own, so one pixel tells whether its window
    // is on top.
    bool isVideoWindowShown() { return colorAt(640, 260) == host::HeadlessWebView::COLOR; }
    void failPlayer()
    {
        host().webViews().latest()->pageEvent("onError", "");
        settle();
    }
};

class BoardValidationOn : public BoardValidation, public ::testing::WithParamInterface<DeviceKind> {};

TEST_P(BoardValidationOn, ANoPresentsEachModeAndAYesLeavesNoVideoBehind)
{
    restart({.kind = GetParam(), .isOnline = true});
    launchToQuestion();
    EXPECT_FALSE(isVideoWindowShown());
    tap("x_btn");
    // The second tap must change nothing, which the single NoBoard event below confirms.
    tap("x_btn");
    EXPECT_FALSE(isSounding("theme"));
    ASSERT_TRUE(until(A_WHILE, "about-games"));
    EXPECT_TRUE(showsText("What is Lunko?"));
    EXPECT_TRUE(isVideoWindowShown());
    EXPECT_THAT(events(EventKind::Analytics), Contains("BoardValidation.NoBoard").Times(1));

    // Games comes last because its video is already showing, so each of the four taps asks for a
    // different video than the one before.
    for (const std::string mode : {"stories", "create", "videos", "games"}) {
        tap(mode + "_button");
        EXPECT_TRUE(until(A_WHILE, "about-" + mode));
        EXPECT_TRUE(std::filesystem::exists(contentPath("videos/about-" + mode + ".mp4")));
    }
    // Watching the videos settles nothing; the answer is stored with the yes below.
    EXPECT_FALSE(settings()->boardValidatedPassed());

    tap("accept_bt");
    tap("accept_bt");
    // A mode chosen after the yes must not bring the video back.
    tap("games_button");
    EXPECT_FALSE(isVideoWindowShown());
    EXPECT_THAT(events(EventKind::Url).back(), HasSubstr(GetParam() == DeviceKind::Ios ? "about:blank" : "stopVideo"));
    EXPECT_TRUE(settings()->boardValidatedPassed());
    ASSERT_TRUE(until(60000, "MainMenu"));
    EXPECT_THAT(events(EventKind::Analytics), Contains("BoardValidation.HasBoard").Times(1));
    EXPECT_THAT(events(EventKind::Screen), Contains("Connect to toy").Times(1));
}

INSTANTIATE_TEST_SUITE_P(Device, BoardValidationOn, ::testing::Values(DeviceKind::Android, DeviceKind::Ios),
                         [](const auto& info) { return info.param == DeviceKind::Ios ? "Ios" : "Android"; });

TEST_F(BoardValidation, APlayerFailureShowsANoticeUntilAVideoIsChosenAndNeverCostsTheButtons)
{
    launchToQuestion();
    tap("x_btn");
    wait(200);
    // This failure comes before the first video is reported and shows no notice. The second one,
    // sent while that video is up, does.
    failPlayer();
    ASSERT_TRUE(until(A_WHILE, "about-games"));
    EXPECT_FALSE(showsText(NO_NETWORK));

    failPlayer();
    wait(1000);
    EXPECT_TRUE(showsText(NO_NETWORK));
    EXPECT_FALSE(isVideoWindowShown());

    tap("stories_button");
    ASSERT_TRUE(until(A_WHILE, "about-stories"));
    EXPECT_FALSE(showsText(NO_NETWORK));
    EXPECT_TRUE(isVideoWindowShown());
}

TEST_F(BoardValidation, LinksToPagesThatTheSitesHave)
{
    launchToQuestion();
    tap("x_btn");
    ASSERT_TRUE(until(A_WHILE, "about-games"));
    // The first pair spells out its type, from which the element type of the whole list is
    // deduced.
    for (const auto& [button, path] : {std::pair{"kindorra_icon", "/site/lunko/"},
                                       {"youtube_page_icon", "/video-site/watch?v=about-lunko"},
                                       {"facebook_icon", "/site/social/"}}) {
        tap(button);
        expectToHaveOpened(path);
    }
}

} // namespace
} // namespace lunko::testing
