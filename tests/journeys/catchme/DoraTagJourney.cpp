/*
 * Plays Dora Tag by watching the armatures on screen, and checks stars, counters, tutorial,
 * unlocking and leaving. A test starts with play, or with startLevel and awaitPlay, and then hands
 * over to catchAll or catchSome, which poll catchable, visit what it reports and end in stars. The
 * helpers keep no state: each look reads the scene afresh. After a score the game goes on to the
 * next level by itself, so the tests that run through the levels call startLevel once and then
 * only awaitPlay.
 */
#include "GameJourney.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace lunko::testing {

namespace {

constexpr char SCORE_BOARD[] = "catch_me_ui";
constexpr char LEVEL_SCREEN[] = "catch_me_levels";
constexpr char SCORE_SCREEN[] = "catch_me_score";
// Waited between seeing a peek and visiting it, so a peek has to stay out longer than this to be
// caught.
constexpr Milliseconds REACTION_TIME = 300;

// Scene coordinates. They need not match an armature's position exactly, since locationOf takes
// the nearest.
const std::map<std::string, Point> LOCATIONS{
    {"shop", {526.85, 951.8}}, {"park", {855.9, 825.4}}, {"townsquare", {1302.95, 825.4}}, {"school", {1521.7, 951.8}}};
const std::set<std::string> FIGURES{"fireman", "painter", "doctor", "chef"};

/// Where an armature stands: the nearest location.
std::string locationOf(const scene::SeenArmature& seen)
{
    const Point at = seen.object->position();
    const auto distance = [&](const std::pair<const std::string, Point>& location) {
        // Horizontal plus vertical distance. A figure at (900, 900) is 44.1 + 74.6 = 118.7 from
        // the park and 373.15 + 51.8 = 424.95 from the shop, so it counts as in the park.
        return std::abs(location.second.x - at.x) + std::abs(location.second.y - at.y);
    };
    return std::ranges::min_element(LOCATIONS, {}, distance)->first;
}

/// Coming out or out, not going back in.
bool isOut(const scene::SeenArmature& seen)
{
    // The location comes first in names such as "shop_out", so only the ending is compared;
    // "enter" and "idle" have to match as a whole.
    const std::string& animation = seen.animation;
    return animation.ends_with("_peek") || animation.ends_with("_out") || animation == "enter" || animation == "idle";
}

struct Catch {
    std::string figure;
    std::string location;
    /// What was seen: the figure, its sick twin, or the bag.
    std::string seen;
};

/// What peeks that a player would catch, and with which figure.
std::vector<Catch> catchable(bool alsoSick)
{
    std::vector<Catch> catches;
    for (const scene::SeenArmature& seen : scene::armatures()) {
        if (!isOut(seen))
            continue;
        // The name decides the figure to use: a healthy figure is caught with itself, the bag with
        // the doctor, and a sick twin with the part before its first underscore, so "painter_sick"
        // needs the painter. Comparing the whole name with twin + "_sick" keeps out other
        // armatures that merely begin with a figure's name.
        if (FIGURES.contains(seen.name))
            catches.push_back({seen.name, locationOf(seen), seen.name});
        else if (seen.name == "bag")
            catches.push_back({"doctor", locationOf(seen), seen.name});
        else if (const std::string twin = seen.name.substr(0, seen.name.find('_'));
                 alsoSick && FIGURES.contains(twin) && seen.name == twin + "_sick")
            catches.push_back({twin, locationOf(seen), seen.name});
    }
    return catches;
}

/// Plays by what it sees, a moment late.
class DoraTagJourney : public GameJourney {
protected:
    explicit DoraTagJourney(std::uint64_t seed = 1) : GameJourney(DORA_TAG, {.isOnline = true, .seed = seed}) {}

    /// Until the level's clock runs.
    void awaitPlay(int level)
    {
        // The first level's screen comes in with another animation than the later ones. The board
        // is idle only after that, so the two waits have to stay in this order.
        require(untilSeen(15000, LEVEL_SCREEN, level == 1 ? "enter" : "enter_level"));
        require(untilSeen(30000, SCORE_BOARD, "idle"));
    }

    void play(int level)
    {
        startLevel(level);
        awaitPlay(level);
    }

    /// Catches whatever it sees, until the level ends, and gives the stars.
    int catchAll(bool alsoSick = false)
    {
        // Everything seen in one look is visited in turn after a single reaction time, so with two
        // peeks out the second is reached later than the first. The pause at the end gives the
        // visited figures time to go before the next look, which could otherwise take them for new
        // peeks.
        while (!scene::armature(SCORE_SCREEN)) {
            const std::vector<Catch> seen = catchable(alsoSick);
            if (seen.empty()) {
                wait(50);
                continue;
            }
            wait(REACTION_TIME);
            for (const Catch& target : seen)
                visit(target.figure, target.location);
            wait(100);
        }
        return stars();
    }

    /// Catches that many peeks, then waits for the score, and gives the stars.
    int catchSome(int catches)
    {
        // Counts visits, not confirmed catches, and visits only the first of several peeks in a
        // look. The loop ends by this count alone, so the level must offer at least that many
        // peeks.
        for (int caught = 0; caught < catches;) {
            const std::vector<Catch> seen = catchable(false);
            if (seen.empty()) {
                wait(50);
                continue;
            }
            wait(REACTION_TIME);
            visit(seen.front().figure, seen.front().location);
            ++caught;
            wait(100);
        }
        return stars();
    }

    /// Waits for the score, and counts its stars.
    int stars()
    {
        // The long limit leaves room for a level whose clock still has to run out. The stars are
        // counted only once the screen shows its last animation, and only those that are won.
        require(untilSeen(90000, SCORE_SCREEN, "score_exit"));
        return static_cast<int>(scene::armatures("ui/star", "win").size());
    }

    /// What a bone of the score board shows as text: "time", or an entry's counter such as "sick_count".
    static std::string boardText(const std::string& boneName)
    {
        // A missing bone gives "hidden", and a bone without a text field gives "", so a test can
        // tell a counter that is not shown from one without text.
        const auto count = scene::bone(std::string(SCORE_BOARD) + "/" + boneName);
        if (!count)
            return "hidden";
        for (DisplayObject* shown : scene::shownWithin(*count->object)) {
            if (const auto* text = dynamic_cast<TextField*>(shown))
                return text->text();
        }
        return "";
    }
};

// Hands the test parameter to the device as its seed.
class DoraTagSeedJourney : public DoraTagJourney, public ::testing::WithParamInterface<int> {
protected:
    DoraTagSeedJourney() : DoraTagJourney(GetParam()) {}
};

TEST_P(DoraTagSeedJourney, APlayerWhoCatchesWhatPeeksWinsEveryLevelWithThreeStars)
{
    startLevel(1);
    std::map<int, std::set<std::string>> figures;
    for (int level = 1; level <= 26; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        awaitPlay(level);
        EXPECT_EQ(currentScreen(), "Dora Tag level " + std::to_string(level));
        EXPECT_EQ(unlockedLevel(), level);
        // What peeks in the first seconds.
        for (int glance = 0; glance < 20; ++glance) {
            // Up to 20 looks, 250 ms apart, cover five seconds. The first look that finds
            // something ends the search, so the set holds what was out at that moment, sick twins
            // included, and nothing is caught yet.
            for (const Catch& seen : catchable(true))
                figures[level].insert(seen.figure);
            if (!figures[level].empty())
                break;
            wait(250);
        }
        // Sick twins are left alone here, because alsoSick is false unless asked for.
        EXPECT_EQ(catchAll(), 3);
    }
    // No level follows the last one: the level screen comes in once more with the "coming_soon"
    // sign, the game ends by itself, and the stored level stays at 26.
    ASSERT_TRUE(untilSeen(20000, LEVEL_SCREEN, "enter_level"));
    EXPECT_TRUE(scene::armature("games/level_number", "coming_soon"));
    ASSERT_TRUE(until(6000, "Game.End"));
    EXPECT_EQ(unlockedLevel(), 26);
    EXPECT_THAT(figures[1], ::testing::ElementsAre("doctor"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, DoraTagSeedJourney, ::testing::Values(1, 2, 3));

TEST_F(DoraTagJourney, APlayerWhoDoesNothingGetsNoStarsAndStillGoesOn)
{
    startLevel(1);
    for (int level = 1; level <= 26; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        awaitPlay(level);
        if (level == 21) {
            // The first bag waits for the doctor, with the clock stopped: the one thing that this level asks.
            require(untilSeen(60000, "bag", "idle"));
            const std::string time = boardText("time");
            // The same text 20 seconds later shows that the clock really stands still.
            wait(20000);
            EXPECT_EQ(boardText("time"), time);
            ASSERT_TRUE(untilSeen(1000, "doctor_*", "place_fiigure"));
            // The bag has to be caught, or the clock would stay stopped and the wait for the score
            // below would run out.
            visit("doctor", locationOf(*scene::armature("bag")));
        }
        EXPECT_EQ(stars(), 0);
    }
    ASSERT_TRUE(untilSeen(20000, LEVEL_SCREEN, "enter_level"));
    ASSERT_TRUE(until(6000, "Game.End"));
    EXPECT_EQ(unlockedLevel(), 26);
}

TEST_F(DoraTagJourney, TheFirstLevelAsksForTheDoctorAtTheShopAndShowsHowWhenTimeRunsShort)
{
    play(1);
    EXPECT_TRUE(isSounding("55_tutorial_place_doctor"));
    ASSERT_TRUE(untilSeen(1000, "doctor", "shop_out"));
    // The wrong figure at the right place, then the right figure at the wrong place: neither may
    // send the doctor in or bring up the help.
    visit("painter", "shop");
    visit("doctor", "park");
    EXPECT_TRUE(scene::armature("doctor", "shop_out"));
    EXPECT_FALSE(scene::armature("catch_me_tutorial", "place_fiigure"));

    ASSERT_TRUE(untilSeen(7000, "catch_me_tutorial", "place_fiigure"));
    EXPECT_EQ(boardText("time"), "14");
    visit("doctor", "shop");
    ASSERT_TRUE(untilSeen(1000, "catch_me_tutorial", "figure_placed"));
    EXPECT_FALSE(isSounding("55_tutorial"));
    EXPECT_EQ(stars(), 3);
}

TEST_F(DoraTagJourney, EveryPeekCountsSoThatAFewCatchesAreNotThreeStars)
{
    const struct {
        int level;
        int catches;
        int stars;
    } cases[] = {
        // Timed peeks, one at a time: the other nine or so go uncaught.
        {3, 1, 0},
        // A peek that waits to be caught: one caught and one left out of two.
        {4, 1, 2},
        {4, 4, 3},
        // Two at a time: both of the first peek, then two left out.
        {6, 2, 2},
    };
    for (const auto& [level, catches, stars] : cases) {
        SCOPED_TRACE("level " + std::to_string(level) + ", " + std::to_string(catches) + " caught");
        play(level);
        EXPECT_EQ(catchSome(catches), stars);
        // Goes back to the selection, from where the next startLevel continues without a new
        // launch. The pause gives the screen time to change.
        pressGamesButton();
        wait(2000);
    }
}

TEST_F(DoraTagJourney, InArabicTheStarsAreWonFromTheRight)
{
    install("ar");
    play(4);
    ASSERT_EQ(catchSome(1), 2);
    double middle = 0;
    // Halving each centre gives the mean only because exactly two stars were asserted: centres at
    // 1100 and 1300 give 550 + 650 = 1200.
    for (const scene::SeenArmature& star : scene::armatures("ui/star", "win"))
        middle += star.bounds.center().x / 2;
    EXPECT_GT(middle, scene::armature(SCORE_SCREEN).value().bounds.center().x + 100);
}

TEST_F(DoraTagJourney, SickCatchesCostAPointAndEachBagCuresOne)
{
    play(22);
    int sick = 0;
    // Stops when the board leaves, not when the score comes, because the counters below have to be
    // read while the board is still there.
    while (!scene::armature(SCORE_BOARD, "exit")) {
        const std::vector<Catch> seen = catchable(true);
        if (seen.empty()) {
            wait(50);
            continue;
        }
        wait(REACTION_TIME);
        for (const Catch& target : seen) {
            sick += target.seen.ends_with("_sick");
            visit(target.figure, target.location);
        }
        wait(100);
    }
    const int healthy = std::stoi(boardText("painter_count"));
    EXPECT_EQ(boardText("sick_count"), std::to_string(sick));
    EXPECT_EQ(boardText("bag_count"), "1");
    EXPECT_EQ(boardText("doctor_count"), "hidden");
    // With a single sick catch the bag would cancel the whole penalty, and the total could not
    // show that sick catches cost anything.
    ASSERT_GT(sick, 1);

    require(untilSeen(30000, SCORE_SCREEN, "score_exit"));
    // Each bag takes back one sick catch, and one bag was counted above. With 9 healthy and 3 sick
    // the total is (9 - 3 + 1) * 123 = 861.
    const std::string total = std::to_string((healthy - sick + 1) * 123);
    EXPECT_TRUE(until(400, [&] { return showsText(total); })) << total;
}

TEST_F(DoraTagJourney, TheBoardShowsInColourWhatIsInPlayAndNoBagBeforeTheBagLevels)
{
    play(11);
    const auto icons = [](std::string_view animation) {
        std::set<std::string> names;
        // Keeps what follows the first underscore, so "icon_chef" gives "chef". The set drops
        // duplicates and sorts the names, which the ElementsAre below relies on.
        for (const scene::SeenArmature& icon : scene::armatures("catchme/icon_*", animation))
            names.insert(icon.name.substr(icon.name.find('_') + 1));
        return names;
    };
    EXPECT_EQ(icons("counter_not_active").size(), 1u);
    EXPECT_EQ(icons("idle").size(), 3u);
    EXPECT_FALSE(scene::armature("catchme/icon_bag"));
    EXPECT_FALSE(scene::armature("catchme/icon_sick"));

    EXPECT_EQ(catchAll(), 3);
    awaitPlay(12);
    EXPECT_THAT(icons(""), ::testing::ElementsAre("chef", "doctor", "fireman", "painter"));
    EXPECT_THAT(icons("counter_not_active"), ::testing::IsEmpty());
}

TEST_F(DoraTagJourney, LeavingIsClean)
{
    // Level and action are captured by value, because the returned function runs long after this
    // call has ended. It goes through awaitPlay first, as a moment begins when the level is
    // selected; the moments before the clock runs do without it.
    const auto during = [this](int level, std::function<void()> act) {
        return [=, this] {
            awaitPlay(level);
            act();
        };
    };
    expectLeavingIsClean({
        {"during the title", 1, [this] { wait(500); }},
        {"while the board enters", 2, [this] { require(untilSeen(15000, SCORE_BOARD, "enter")); }},
        {"while the help shows", 1, during(1, [this] { wait(7000); })},
        {"while two peek", 7, during(7, [this] { wait(3500); })},
        {"while the bag's guide shows", 21, during(21, [this] { require(untilSeen(60000, "doctor_*")); })},
        {"during the score", 2, during(2, [this] { catchAll(); })},
    });
}

} // namespace

} // namespace lunko::testing
