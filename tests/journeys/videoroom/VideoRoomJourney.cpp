/*
 * Plays the app's video mode from end to end against the test server and checks which videos reach
 * the player, what is on screen and what is logged. A test enters the mode, may change the answer
 * to the search, and then places a figure, which sends that search. The answer has to be set
 * before the placing, because a route changed later does not touch a list already received.
 * Results are read back from the recorded events, the server's journal and the armatures in the
 * scene. The last test needs no app and checks only how an id is cut from an address.
 */
#include "AppJourney.h"
#include "library/modules/youtubemode/YouTubeModeViewController.h"
#include "runtime/display/Stage.h"
#include "runtime/inject/Injector.h"
#include "tools/server/Server.h"

#include <set>

namespace lunko::testing {
namespace {

using nlohmann::json;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::SizeIs;
using ::testing::StartsWith;

constexpr const char* STAGE = "youtube_mode";
constexpr const char* SEARCH = "/api/1/content/video/search";

class VideoRoomJourney : public AppJourney {
protected:
    explicit VideoRoomJourney(DeviceKind kind = DeviceKind::Android) : AppJourney({.kind = kind, .isOnline = true}) {}

    // Returns only once the mode has raised 96_PlaceCharacter, so a figure placed next comes after
    // the walk-on. Tests about the walk-on itself launch the mode on their own.
    void enter()
    {
        launchInto(Mode::Videos);
        require(until(5000, "96_PlaceCharacter"));
    }

    /// Places the figure, and waits for the answer to its search to have its effect.
    void invite(const std::string& figure)
    {
        place(figure, "park");
        require(until(6000, "begin get playlist"));
        // The log line marks the sending of the search, not its answer: it appears even when the
        // server never replies. The extra wait gives a normal answer time to start the video.
        wait(200);
    }

    // Lifts from the place that invite uses, and waits for the idle animation so that the next
    // invite starts from rest.
    void dismiss(const std::string& figure)
    {
        lift(figure, "park");
        require(untilSeen(3000, STAGE, "idle"));
    }

    void answerSearchWith(const std::string& body, int status = 200)
    {
        // The handler runs long after this method has returned, so it copies the body and the
        // status instead of referring to them.
        server().route("GET", SEARCH, [=](auto&, auto& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
    }

    // Builds a well-formed answer with one address per id. The id goes in as it stands, so "../c"
    // makes an entry from which no video id can be cut.
    void offer(const std::vector<std::string>& ids)
    {
        // A plain json value would be null. Starting from an array keeps the results a list even
        // when no ids are offered.
        json results = json::array();
        for (const std::string& id : ids)
            results.push_back({{"url", "https://videos.invalid/watch?v=" + id}});
        answerSearchWith(json{{"status", "OK"}, {"results", results}}.dump());
    }

    /// The ids that either kind of player has been given.
    std::vector<std::string> videos() const
    {
        // One player is given an address with /embed/, the other a loadVideoById script. The id
        // runs up to the next question mark or quote, so "/embed/a1?x=2" yields "a1". Url events
        // of another form, such as "about:blank", are passed over.
        static const std::regex VIDEO(R"((?:/embed/|loadVideoById\(")([^?"]*))");
        std::vector<std::string> ids;
        for (const std::string& url : events(EventKind::Url))
            if (std::smatch match; std::regex_search(url, match, VIDEO))
                ids.push_back(match[1]);
        return ids;
    }

    // The queries come in the order of the journal, so the first is that of the first figure that
    // searched.
    std::vector<json> searches()
    {
        std::vector<json> queries;
        for (const json& entry : server().journal().entries())
            if (entry["path"] == SEARCH)
                queries.push_back(entry["query"]);
        return queries;
    }

    static bool isPlayerShown() { return runtime().stage().windows().numChildren() > 0; }
    // Joins the names of the viewers present, so two at once give "firemanpainter" and fail a
    // comparison with a single name.
    static std::string viewer()
    {
        std::string names;
        for (const std::string figure : {"fireman", "painter", "doctor", "chef"})
            if (scene::armature(figure + "_viewer"))
                names += figure;
        return names;
    }
};

class VideoRoomPlayersJourney : public VideoRoomJourney, public ::testing::WithParamInterface<DeviceKind> {
protected:
    VideoRoomPlayersJourney() : VideoRoomJourney(GetParam()) {}
};

// Runs once for each device kind, as the two kinds do not stop their player in the same way.
TEST_P(VideoRoomPlayersJourney, EachFigureWatchesThreeVideosOfItsOwn)
{
    enter();
    EXPECT_EQ(viewer(), "");
    for (const std::string figure : {"doctor", "painter", "fireman", "chef"}) {
        // The list of videos grows through the whole test, so this mark separates the present
        // figure's videos from those of the figures before it.
        const auto before = std::ssize(videos());
        invite(figure);
        EXPECT_EQ(viewer(), figure);
        EXPECT_FALSE(isSounding("96_PlaceCharacter"));
        EXPECT_TRUE(isPlayerShown());
        tap("next_bt");
        tap("next_bt");

        const std::vector<std::string> all = videos();
        // Placing the figure starts one video and the two taps start two more. The set drops
        // repeats, so a size of 3 means three different videos.
        const std::set<std::string> own(all.begin() + before, all.end());
        EXPECT_THAT(own, SizeIs(3));
        EXPECT_THAT(own, Each(StartsWith(figure)));

        lift(figure, "park");
        settle();
        EXPECT_FALSE(isPlayerShown());
        // The last address must blank or stop the player. Hiding its window alone would not show
        // that the video has ended.
        EXPECT_THAT(events(EventKind::Url).back(), ::testing::AnyOf("about:blank", "javascript:stopVideo()"));
    }
    // The first search is the doctor's, who leads the loop. The values are strings because they
    // are read from the query of the request.
    EXPECT_EQ(searches().at(0), (json{{"category_id", "50"},
                                      {"lang_code", "en"},
                                      {"page", "0"},
                                      {"algo", "1"},
                                      {"bulk_size", "100"},
                                      {"app_key", "kx"},
                                      {"udid", "9375"}}));
}

TEST_P(VideoRoomPlayersJourney, LeavingInMidVideoLeavesNothingBehind)
{
    enter();
    std::vector<std::size_t> objects;
    for (int visit = 0; visit < 3; ++visit) {
        invite("chef");
        // The doctor was never placed, and lifting it elsewhere must not close the chef's player.
        lift("doctor", "shop");
        ASSERT_TRUE(isPlayerShown());
        // Switching the board off is what makes the mode leave here, with the figure still in its
        // place.
        driver().setBoardOn(false);
        ASSERT_TRUE(untilSeen(5000, STAGE, "exit"));
        EXPECT_FALSE(isPlayerShown());
        wait(2000);
        EXPECT_FALSE(scene::armature(STAGE));
        driver().setBoardOn(true);
        ASSERT_TRUE(until(30000, "96_PlaceCharacter"));
        wait(15000);
        objects.push_back(stats().objects);
    }
    // The first visit may create objects that are meant to stay, so only the later two are
    // compared. A leak on each visit would make the third count larger than the second.
    EXPECT_EQ(objects[1], objects[2]);
}

// The returned text ends the test's name, and googletest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(BothPlayers, VideoRoomPlayersJourney, ::testing::Values(DeviceKind::Android, DeviceKind::Ios),
                         [](const auto& test) { return test.param == DeviceKind::Ios ? "ios" : "android"; });

// Placing the chef plays "a". The taps then go back round to "../c", which has no usable id, back
// to "b", on to "../c", round to "a" and on to "b". That gives a, b, a, b and two "no video url"
// lines.
TEST_F(VideoRoomJourney, TheButtonsGoRoundAndThePlaceCarriesOverToTheNextFigure)
{
    offer({"a", "b", "../c"});
    enter();
    invite("chef");
    for (const char* button : {"prev_bt", "prev_bt", "next_bt", "next_bt", "next_bt"})
        tap(button);
    EXPECT_THAT(videos(), ElementsAre("a", "b", "a", "b"));

    offer({"p", "q", "r"});
    invite("doctor");
    // The chef stopped at the second video, so the doctor begins with the third of the new list,
    // "r", and not with "p".
    EXPECT_EQ(videos().back(), "r");

    offer({});
    invite("painter");
    // The empty list adds nothing to the four videos of the chef and the one of the doctor, nor
    // does it log another "no video url".
    EXPECT_THAT(videos(), SizeIs(5));
    EXPECT_EQ(events().count("no video url"), 2);
}

TEST_F(VideoRoomJourney, FiguresSwappedDuringTheWalkOnWaitTheirTurn)
{
    launchInto(Mode::Videos);
    ASSERT_TRUE(untilSeen(5000, STAGE, "enter"));
    // The painter arrives while the stage still plays "enter". It is missing from the reports
    // checked at the end.
    place("painter", "school");
    ASSERT_TRUE(until(5000, "96_PlaceCharacter"));

    visit("fireman", "shop");
    ASSERT_TRUE(untilSeen(3000, STAGE, "figure_exit"));
    ASSERT_TRUE(untilSeen(3000, STAGE, "idle"));

    place("chef", "shop");
    wait(1500);
    place("fireman", "park");
    place("doctor", "townsquare");
    // By now the fireman and then the doctor have been placed. Lifting the chef starts its exit,
    // during which its viewer must stay on screen.
    lift("chef", "shop");
    ASSERT_TRUE(untilSeen(3000, STAGE, "figure_exit"));
    EXPECT_EQ(viewer(), "chef");
    ASSERT_TRUE(until(6000, isPlayerShown));
    EXPECT_EQ(viewer(), "doctor");
    // The fireman's short visit, the chef and the second fireman cause no search. The only one
    // belongs to the doctor, the last figure placed.
    ASSERT_THAT(searches(), SizeIs(1));
    EXPECT_EQ(searches()[0]["category_id"], "50");

    std::vector<std::string> reports = events(EventKind::Analytics);
    std::erase_if(reports, [](const std::string& report) { return !report.starts_with("Youtube."); });
    // Attaching is reported at the moment of placing, so the second fireman appears here although
    // it never got its turn on screen.
    EXPECT_THAT(reports,
                ElementsAre("Youtube.Figure.Attached figure=fireman", "Youtube.Figure.Attached figure=chef",
                            "Youtube.Figure.Attached figure=fireman", "Youtube.Figure.Attached figure=doctor"));
}

TEST_F(VideoRoomJourney, AServerThatIsDownShowsTheErrorUntilTheFigureLeaves)
{
    // The mode is entered once with a connection before the restart without one, and the second
    // entry must still succeed.
    enter();
    restart({.isOnline = false});
    enter();
    invite("chef");
    wait(5000);
    EXPECT_TRUE(scene::armature(STAGE, "wifi_error_enter"));
    EXPECT_TRUE(scene::armature("lost_connection"));
    EXPECT_FALSE(isPlayerShown());
    dismiss("chef");
    EXPECT_FALSE(scene::armature("lost_connection"));
}

// The bodies cover text that is no JSON, a status other than OK, results of the wrong type and a
// failing HTTP status. Each must end in the same error, logged once per placing.
TEST_F(VideoRoomJourney, RubbishShowsTheErrorAndPlacingAgainAsksAgain)
{
    enter();
    for (const auto& [body, status] : {std::pair{"<html>Please log in", 200},
                                       {R"({"status": "ERROR"})", 200},
                                       {R"({"status": "OK", "results": "none"})", 200},
                                       {"", 500}}) {
        answerSearchWith(body, status);
        invite("chef");
        EXPECT_TRUE(scene::armature(STAGE, "wifi_error_enter")) << body;
        EXPECT_FALSE(isPlayerShown());
        dismiss("chef");
    }
    EXPECT_EQ(events().count("failed to load videos list"), 4);

    // With the usual answer back, the same figure gets its player, so an earlier failure must not
    // be remembered.
    server().resetRoutes();
    invite("chef");
    EXPECT_TRUE(isPlayerShown());
}

TEST_F(VideoRoomJourney, ASlowServerStartsNoUnseenVideoAndHoldsNobodyUp)
{
    enter();
    invite("chef");
    // The handler blocks until the server stops, so from here on a search gets no answer.
    server().route("GET", SEARCH, [&server = server()](auto&, auto&) { server.holdUntilStopped(); });
    invite("doctor");
    tap("next_bt");
    tap("prev_bt");
    EXPECT_THAT(videos(), SizeIs(1));

    dismiss("doctor");
    wait(35000);
    // Lifting the figure drops its search: the wait outlasts the time limit, yet no failure may be
    // logged.
    EXPECT_EQ(events().count("failed to load videos list"), 0);

    invite("doctor");
    EXPECT_TRUE(untilSeen(35000, STAGE, "wifi_error_enter"));

    invite("painter");
    chooseMode(Mode::Stories);
    wait(35000);
    EXPECT_FALSE(scene::armature(STAGE));
    // Only the doctor who stayed to the end counts. The painter's search was given up by the
    // change of mode.
    EXPECT_EQ(events().count("failed to load videos list"), 1);
}

TEST_F(VideoRoomJourney, LeavingBeforeTheAssetsAreReadyStillFinishes)
{
    launchToToolbar();
    const auto mode = injector().get<YouTubeModeViewController>();
    bool isFinished = false;
    // The handler must be in place before exit is called, because the event is raised inside that
    // call: the flag is checked with no wait in between.
    mode->exitFinishedEvent().setOneTime({this, [&] { isFinished = true; }});
    mode->start();
    mode->exit();
    EXPECT_TRUE(isFinished);
    mode->destroy();
    // Gives a late end of loading time to show itself. It must not bring a destroyed mode to the
    // point of asking for a figure.
    wait(3000);
    EXPECT_EQ(events().count("96_PlaceCharacter"), 0);
}

// The id after the last "watch?v=" wins and ends at "&" or "#". An id that is missing or holds
// other characters gives no value at all instead of a shortened one, which matters because the id
// is placed between quotes in the player's script.
TEST(VideoIdTest, OnlyAPlainIdIsCutFromAnAddress)
{
    const std::pair<const char*, std::optional<std::string>> CASES[] = {
        {"https://v.invalid/watch?v=aZ0_-", "aZ0_-"},
        {"watch?v=a&next=watch?v=b", "b"},
        {"/watch?v=a&list=7", "a"},
        {"/watch?v=a#t=5", "a"},
        {"http://abc", "abc"},
        {"https://v.invalid/abc", std::nullopt},
        {"/watch?v=a\");b(\"", std::nullopt},
        {"/watch?v=&a", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& [url, id] : CASES)
        EXPECT_EQ(YouTubeModeViewController::extractYoutubeVideoId(url), id) << url;
}

} // namespace
} // namespace lunko::testing
