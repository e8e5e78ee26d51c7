/*
 * Plays journeys through the frame around a game: the selection with its invitations and hints,
 * the opening film, the level menu and the ways out again. The tests drive the running app with
 * placed figures, taps and waits, and judge it by recorded events, by what stands on the stage and
 * by pixels. A test notes now() at a turning point and later reads the sounds as seconds from
 * there. The order of calls matters: a launch comes before a game is started, and a start before
 * its opening is skipped. Where the game or the screen shape varies, it comes in as a test
 * parameter.
 */
#include "GameJourney.h"
#include "library/modules/gamesmode/GamesModeSwitcherViewController.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/inject/Injector.h"
#include "runtime/storage/Storage.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// The frame is the same around every game, so one of them stands for all.
class GameFrameJourney : public GameJourney {
protected:
    // The default serves the tests that need just one game, while EveryGameJourney hands in its
    // parameter here.
    explicit GameFrameJourney(const Game& game = PAINTER_PATH) : GameJourney(game) {}

    /// When the events that hold that text came, in whole seconds after `since`.
    std::vector<long> secondsOf(std::string_view text, Milliseconds since, EventKind kind = EventKind::Sound) const
    {
        // An event at exactly `since` counts as second 0. Callers that want to leave out what
        // sounded in that very millisecond therefore pass `since + 1`. An empty `text` is found in
        // every string, so it selects by kind and time alone.
        std::vector<long> seconds;
        for (const host::RecordedEvent& event : events().all())
            if (event.kind == kind && event.time >= since && event.text.find(text) != std::string::npos)
                seconds.push_back(std::lround((event.time - since) / 1000));
        return seconds;
    }

    /// Each visible tab's number, a locked one's in brackets, row by row from the top and from left to right.
    static std::string tabs()
    {
        // Sorting by the centre's height brings the rows one after another, but leaves the order
        // within a row open, because tabs of one row may differ a little in height.
        std::vector<scene::SeenArmature> seen = scene::armatures("level_tab");
        std::ranges::sort(seen, {}, [](const scene::SeenArmature& tab) { return tab.bounds.center().y; });
        // An open tab stands a little higher than a locked one beside it, but a row ends where the next begins.
        for (auto row = seen.begin(); row != seen.end();) {
            // The first tab left is the highest of its row. With its centre at 100, a neighbour
            // whose top is at 65 still belongs to the row, and a tab whose top is at 140 begins
            // the next. A tab's own top is not below its centre, so each round takes at least one
            // tab and the loop ends.
            const double middle = row->bounds.center().y;
            const auto next = std::find_if(row, seen.end(), [&](const auto& tab) { return tab.bounds.y > middle; });
            std::sort(row, next, [](const auto& left, const auto& right) { return left.bounds.x < right.bounds.x; });
            row = next;
        }
        // Each label is followed by a space, the last one too, so expected strings end in a space:
        // two open tabs and a locked one give "1 2 (3) ".
        std::string shown;
        for (const scene::SeenArmature& tab : seen)
            for (const DisplayObject* object : scene::shownWithin(*tab.object))
                if (const auto* label = dynamic_cast<const TextField*>(object))
                    shown += tab.animation.starts_with("locked") ? "(" + label->text() + ") " : label->text() + " ";
        return shown;
    }

    /// Loading takes no virtual time, but each pack is an event of its own.
    void afterEvents(int count, std::function<void()> action)
    {
        // Each event posts its successor, and the one posted with a count of 0 runs the action.
        // afterEvents(2, action) thus posts three events in turn, with the action in the third.
        // The captures are copies, because the events run after this call has returned.
        runtime().loop().post({this, [=, this] { count == 0 ? action() : afterEvents(count - 1, action); }});
    }

    // Tests that need unlocked levels or another language set them up before this call.
    void openLevelMenu()
    {
        launchToSelection();
        startGame();
        skipOpening();
    }

    int gamesFinished() { return injector().get<SessionService>()->gamesFinished(); }
};

// The gaps between the invitations double: 10, then 20, then 40 seconds, which gives 10, 30 and
// 70. Waiting for 75 seconds takes in the third and would also reveal a stray one shortly after
// it.
TEST_F(GameFrameJourney, AfterTheGuideTheInvitationsComeEverMoreSeldom)
{
    launchToSelection();
    ASSERT_TRUE(untilSeen(1000, "guide_blackshade"));
    ASSERT_TRUE(until(30000, [] { return !scene::armature("guide_blackshade"); }));
    // Counting starts when the guide has gone, so nothing that sounded during the guide gets into
    // the result.
    const Milliseconds guideEnd = now();
    wait(75000);
    EXPECT_THAT(secondsOf("invite_to_play", guideEnd), ElementsAre(10, 30, 70));
}

// Each round places a figure, hears both hints, lifts it and waits for the first invitation. Since
// the rounds run in one launch, they also show that a lifted figure leaves nothing behind for the
// next one.
TEST_F(GameFrameJourney, AFigureInTheWrongPlaceIsShownAndToldWhereItsGameIs)
{
    launchToSelection();
    for (const Game& other : {RECIPE_RACE, DORA_TAG, CLOUD_BUSTER, PAINTER_PATH}) {
        const std::string figure = other.figure;
        // The painter belongs in the shop, so it needs another wrong place than the other three.
        const char* wrongPlace = figure == "painter" ? "park" : "shop";
        const Milliseconds placed = now();
        place(figure, wrongPlace);
        wait(31000);
        EXPECT_FALSE(scene::armature("guide_blackshade"));
        ASSERT_EQ(scene::bones("story_select/" + figure + "_story_icon").size(), 1u);
        EXPECT_EQ(scene::armatures("", "show").size(), 1u);
        // The dot ends the name here, so this finds "_options_chef." but not the later hints, in
        // which an underscore and the right location follow the figure.
        EXPECT_THAT(secondsOf("_options_" + figure + ".", placed), ElementsAre(0));
        EXPECT_THAT(secondsOf("_options_" + figure + "_" + other.location, placed), ElementsAre(10, 30));
        EXPECT_THAT(secondsOf("invite_to_play", placed + 1), IsEmpty());

        // Lifting the figure silences the hint at once and starts the invitations afresh: the next
        // one comes 10 seconds after the lifting, however long the figure had stood there.
        const Milliseconds lifted = now();
        lift(figure, wrongPlace);
        EXPECT_THAT(playingSounds(), IsEmpty());
        wait(11000);
        EXPECT_FALSE(scene::armature("story_select"));
        EXPECT_THAT(secondsOf("invite_to_play", lifted), ElementsAre(10));
    }
    EXPECT_EQ(events().count("Game.Start"), 0);
}

// The chef in the wrong place sets off the hint, and the painter in the right one asks for the
// game while that hint is still there.
TEST_F(GameFrameJourney, AGameAskedForDuringAHintStartsOnceThatHasLeftAndSilencesTheSelection)
{
    launchToSelection();
    place("chef", "park");
    place("painter", "shop");
    // Checked without any wait in between, so it shows that the start is put off. The next line
    // then allows it two seconds.
    EXPECT_EQ(events().count("Game.Start"), 0);
    ASSERT_TRUE(until(2000, "Game.Start"));

    const Milliseconds started = now();
    // Forty seconds would take in the sounds due after 10 and 30 seconds, had either series lived
    // on into the game.
    wait(40000);
    EXPECT_THAT(secondsOf("invite_to_play", started), IsEmpty());
    EXPECT_THAT(secondsOf("_options_", started), IsEmpty());
}

TEST_F(GameFrameJourney, AMissingOpeningWaitsInSilenceForTheSkipButton)
{
    launchToSelection();
    // The film has to be gone before the game starts, since the opening follows from that start.
    runtime().storage().removeFile("com/orvix/lunkotown/gamesmode/games/painter_shop/painter_paths.mp4");
    startGame();
    const Milliseconds started = now();
    wait(60000);
    // A whole minute without a sound, a black screen and no level menu show that the flow neither
    // fails nor moves on by itself. The skip button is then the way out.
    EXPECT_THAT(secondsOf("", started + 1), IsEmpty());
    EXPECT_EQ(colorAt(640, 360), 0x000000u);
    EXPECT_FALSE(scene::armature("level_menu"));
    skipOpening();
}

// Derives from GameJourney directly, because the screen's size must be given at construction.
// GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used there.
class OpeningSurroundJourney : public GameJourney, public ::testing::WithParamInterface<Size> {
protected:
    OpeningSurroundJourney() : GameJourney(PAINTER_PATH, {.size = GetParam(), .isOnline = true}) {}
};

TEST_P(OpeningSurroundJourney, TheTownFillsTheScreenAroundTheOpeningAndLeavesWithIt)
{
    launchToSelection();
    startGame();
    wait(1000);
    EXPECT_EQ(blackPixelsAroundTheVideo(), 0);
    skipOpening();
    EXPECT_FALSE(scene::armature("video_surround_*"));
}

INSTANTIATE_TEST_SUITE_P(Screens, OpeningSurroundJourney, ::testing::ValuesIn(SCREEN_SHAPES), screenShapeName);

TEST_F(GameFrameJourney, TheOpeningsWindowFollowsTheScreenWhenItChangesItsSize)
{
    launchToSelection();
    startGame();
    wait(1000);
    // The height decides the scale here, so the window reaches beyond both sides: 1024 + 2 * 169 =
    // 1362 wide. The strip kept free for the skip button takes 75 of the height: 768 - 75 = 693.
    runtime().stage().resize({1024, 768});
    wait(100);
    // The canvas at 768 / 1154 of its size, cut by 169 pixels on each side, less 1.1 skip buttons at the bottom.
    EXPECT_EQ(runtime().stage().windows().bounds(), (Rect{-169, 0, 1362, 693}));
    EXPECT_EQ(blackPixelsAroundTheVideo(), 0);
    skipOpening();
}

// There are 25 levels, 15 on the first page and 10 on the second. With 17 unlocked, the border
// between open and locked falls within the second page. An arrow without an icon marks the end of
// the pages.
TEST_F(GameFrameJourney, TheMenuTurnsItsPagesAndOffersOnlyWhatIsUnlocked)
{
    unlockUpTo(17);
    openLevelMenu();
    const std::string firstPage = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 ";
    const std::string secondPage = "16 17 (18) (19) (20) (21) (22) (23) (24) (25) ";
    EXPECT_EQ(tabs(), firstPage);
    EXPECT_FALSE(scene::bone("arrow1/icon"));

    tap("arrow2");
    wait(400);
    // Tabs are named by their place on the page, so on the second page level_tab1 is level 16 and
    // level_tab3 is level 18. Neither tap may choose a level, which the unchanged page shows after
    // three seconds.
    tap("level_tab1"); // Still entering.
    wait(600);
    tap("level_tab3"); // Locked.
    wait(3000);
    EXPECT_EQ(tabs(), secondPage);
    EXPECT_FALSE(scene::bone("arrow2/icon"));

    // Faster than the tabs can follow.
    for (const char* arrow : {"arrow1", "arrow2", "arrow1"}) {
        // Back, forward and back again, with 100 milliseconds between them where the turn above
        // was given a second. However the movements overlap, the menu has to settle on the page of
        // the last tap.
        tapWithin(500, arrow);
        wait(100);
    }
    wait(1000);
    EXPECT_EQ(tabs(), firstPage);
    EXPECT_FALSE(scene::bone("arrow1/icon"));
    // The last open level, which lies on the page that is not showing now.
    chooseLevel(17);
    EXPECT_FALSE(scene::armature("level_menu"));
}

// tabs() reads from left to right in any language, so each row of five appears reversed while the
// rows keep their order. The arrows change roles too: arrow1 leads onward and arrow2 back.
TEST_F(GameFrameJourney, InArabicTheLevelsAndThePagesRunFromRightToLeft)
{
    install("ar");
    unlockUpTo(17);
    openLevelMenu();
    const std::string firstPage = "5 4 3 2 1 10 9 8 7 6 15 14 13 12 11 ";
    EXPECT_EQ(tabs(), firstPage);
    EXPECT_FALSE(scene::bone("arrow2/icon"));

    tap("arrow1");
    wait(1500);
    EXPECT_EQ(tabs(), "(20) (19) (18) 17 16 (25) (24) (23) (22) (21) ");
    EXPECT_FALSE(scene::bone("arrow1/icon"));
    tap("arrow2");
    wait(1500);
    EXPECT_EQ(tabs(), firstPage);

    // Where an Arabic reader starts: the tab at the top on the right.
    const auto topRight = std::ranges::max(scene::armatures("level_tab"), {}, [](const scene::SeenArmature& tab) {
        return std::pair(-std::lround(tab.bounds.y), tab.bounds.x);
    });
    // The greatest pair has the smallest rounded y and, among equals, the greatest x, which is the
    // top right corner. Rounding keeps fractions of a pixel from deciding between tabs of one row.
    touch(topRight.bounds.center());
    require(until(5000, "Unlock screen level number selected: 1"));
}

TEST_F(GameFrameJourney, OfTwoPressesTheFirstWins)
{
    unlockUpTo(25);
    openLevelMenu();
    // Both points are taken while the menu stands still, so the touches below need no button to be
    // found by name once a level is chosen.
    const Point secondTab = scene::bone("level_tab2")->bounds.center();
    const Point arrow = scene::bone("arrow2")->bounds.center();
    tap("level_tab9");
    // Ten rounds of 100 milliseconds press another tab and the arrow for a second after the
    // choice. Afterwards one selection is on record, and it is level 9.
    for (int touches = 0; touches < 10; ++touches) {
        touch(secondTab);
        touch(arrow);
        wait(100);
    }
    wait(3000);
    EXPECT_EQ(events().count("level number selected: "), 1);
    EXPECT_EQ(events().count("level number selected: 9"), 1);
}

TEST_F(GameFrameJourney, ALevelThatWasWonIsOpenAfterARestart)
{
    startLevel(1);
    winPainterPathsFirstLevel();

    restart();
    openLevelMenu();
    EXPECT_THAT(tabs(), ::testing::StartsWith("1 2 (3) "));
    // Choosing the level shows that it can really be played, beyond being drawn as open.
    chooseLevel(2);
}

// Ten rounds in one launch each take the board away at another moment, then bring it back and
// expect the plain selection again. Running them in a row lets anything left over by one round
// show up in the next.
TEST_F(GameFrameJourney, LosingTheBoardBeforeTheFirstLevelLeavesNothingBehind)
{
    launchToSelection();
    // Measured on the selection before any game, this is the limit for texture memory after each
    // round.
    const std::size_t texturesBefore = stats().textureBytes;
    host::VirtualBoard& board = host().extensions().board();

    // Pack by pack through the loading, then in the opening, then on the level menu.
    std::vector<std::function<void()>> losses;
    losses.reserve(8);
    for (int packs = 0; packs < 8; ++packs) {
        // `packs` is copied, since these functions run after the loop that made them has ended.
        // The board is lost in a later event, so the cut falls within the loading that the sent
        // line has started.
        losses.push_back([&, packs] {
            board.sendLine("Hotspot,shop,painter,1");
            afterEvents(packs, [&] { board.setOn(false); });
        });
    }
    for (const bool isSkipped : {false, true}) {
        losses.push_back([&, isSkipped] {
            startGame();
            // Without the skip the board goes two seconds into the film, and with it on the level
            // menu.
            isSkipped ? skipOpening() : wait(2000);
            board.setOn(false);
        });
    }

    for (const auto& loseBoard : losses) {
        loseBoard();
        settle();
        const Milliseconds lost = now();
        wait(100);
        // A touch where the skip button would be must reach nothing now. A leftover opening could
        // answer it with the level menu or its music, which the checks below rule out.
        touchSkipButton();
        wait(5000);
        EXPECT_EQ(runtime().stage().windows().numChildren(), 0) << "a video";
        EXPECT_FALSE(isSounding(game().openingNarration));
        EXPECT_FALSE(scene::armature("level_menu"));
        EXPECT_THAT(secondsOf("Starting background music", lost + 1, EventKind::Log), IsEmpty());

        events().skipToEnd();
        driver().setBoardOn(true);
        ASSERT_TRUE(until(30000, "25_start"));
        wait(2000);
        EXPECT_THAT(playingSounds(), ElementsAre(HasSubstr("25_start")));
        EXPECT_LE(stats().textureBytes, texturesBefore);
    }
    // A game lost this early counts neither as skipped nor as ended nor as finished. Leaving from
    // the level menu by the games button is different: EveryGameJourney expects a Game.Skip and
    // one finished game there.
    EXPECT_EQ(events().count("Game.Skip") + events().count("Game.End"), 0);
    EXPECT_EQ(gamesFinished(), 0);
}

TEST_F(GameFrameJourney, AModeThatIsLeftWhileItsSelectionLoadsGivesTheBoardBack)
{
    launchToToolbar();
    std::set<std::size_t> objectCounts;
    for (int packs = 0; packs < 5; ++packs) {
        runtime().loop().dispatch([&] {
            // The mode is taken from the injector while the argument is built, so before the first
            // event is posted. Each round then leaves it one event later than the last, from 0 to
            // 4.
            afterEvents(packs, [mode = injector().get<GamesModeSwitcherViewController>()] {
                mode->exit();
                mode->destroy();
            });
        });
        step();
        objectCounts.insert(stats().objects);
        EXPECT_TRUE(injector().get<IToyManager>()->isAttachDetachInputEnabled());
        EXPECT_FALSE(isSounding("25_start"));
    }
    // A set drops equal values, so a size of one means that the number of objects was the same
    // after every round.
    EXPECT_THAT(objectCounts, ::testing::SizeIs(1));
}

class EveryGameJourney : public GameFrameJourney, public ::testing::WithParamInterface<Game> {
protected:
    EveryGameJourney() : GameFrameJourney(GetParam()) {}
};

TEST_P(EveryGameJourney, OpensWithItsFilmAndMenuAndIsLeftByTheGamesButton)
{
    const std::string name = game().name;
    launchToSelection();
    place(game().figure, game().location);
    EXPECT_THAT(events(EventKind::Analytics).back(),
                AllOf(HasSubstr("Game.Start"), HasSubstr(name), HasSubstr(game().figure), HasSubstr(game().location)));
    ASSERT_TRUE(until(3000, game().openingNarration));
    EXPECT_THAT(events(EventKind::Video), ElementsAre(HasSubstr(".mp4")));
    EXPECT_FALSE(scene::bone("menu_bt"));

    // Nobody skips here, so the film has to end by itself within the 90 seconds.
    ASSERT_TRUE(untilSeen(90000, "level_menu", "menu_idle"));
    EXPECT_THAT(tabs(), ::testing::StartsWith("1 (2) (3) "));
    EXPECT_EQ(playingSounds().size(), 1u) << "its music";

    pressGamesButton();
    const Milliseconds left = now();
    // No level has been chosen yet, so the event reports level 0.
    EXPECT_THAT(events(EventKind::Analytics).back(), AllOf(HasSubstr("Game.Skip"), HasSubstr(name + " level 0")));
    EXPECT_EQ(gamesFinished(), 1);

    // The figure still stands there, and starts nothing.
    wait(11000);
    EXPECT_FALSE(scene::bone("menu_bt"));
    // The search takes in every sound from the moment of leaving, so the one at 10 seconds is the
    // only one, although the figure has not been lifted.
    EXPECT_THAT(secondsOf("", left), ElementsAre(10)) << "an invitation, and no guide";
    EXPECT_EQ(events().count("Game.End"), 0);
}

// The key becomes part of the test's name, so it must be unique and made of characters that
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(, EveryGameJourney, ::testing::Values(PAINTER_PATH, CLOUD_BUSTER, RECIPE_RACE, DORA_TAG),
                         [](const auto& game) { return game.param.key; });

} // namespace
} // namespace lunko::testing
