/*
 * Plays Cloud Buster by sight: it puts the owner of the nearest tool on a location, waits for a
 * good moment, lifts the figure and follows its jump. launchWhen calls watch before each decision;
 * watch stores positions in _glimpsed, and expected extends the movement since then, which is what
 * the conditions for a jump are built on. win repeats launchWell and follow until no tool is idle,
 * then waits for the score. Call play or awaitTitle first, so that the title has gone before the
 * first jump.
 */
#include "GameJourney.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

namespace lunko::testing {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char SCORE_SCREEN[] = "clouds_game_scoring";
constexpr Milliseconds REACTION_TIME = 300;
// The time between the two positions from which a speed is taken. watch waits this long and
// expected divides by it, so both have to use the same value.
constexpr Milliseconds GLANCE = 50;

// Two tools for each figure. Lookups use at, which throws for an unknown name, so a new tool cloud
// needs an entry here.
const std::map<std::string, std::string> OWNERS{{"cloud_extinguisher", "fireman"},
                                                {"cloud_fireman_hat", "fireman"},
                                                {"cloud_palete", "painter"},
                                                {"cloud_pencil", "painter"},
                                                {"cloud_doc_case", "doctor"},
                                                {"cloud_plaster", "doctor"},
                                                {"cloud_pot", "chef"},
                                                {"cloud_blender", "chef"}};

/// Plays by what it sees, and its hand is late.
class CloudBusterJourney : public GameJourney {
protected:
    explicit CloudBusterJourney(std::uint64_t seed = 1) : GameJourney(CLOUD_BUSTER, {.isOnline = true, .seed = seed}) {}

    void play(int level)
    {
        startLevel(level);
        awaitTitle(level);
    }

    void awaitTitle(int level)
    {
        // Title and score are played by the same armature, so the level's animation has to be
        // awaited by name before its disappearance can mean that the title is over.
        require(untilSeen(10000, SCORE_SCREEN, "level" + std::to_string(level)));
        require(until(5000, [] { return !scene::armature(SCORE_SCREEN); }));
        wait(REACTION_TIME);
    }

    /// The one that a figure would meet first: the lowest, or of two in a row the left one.
    static scene::SeenArmature nearestTool()
    {
        // Needs at least one idle tool, as the maximum of an empty list is undefined. Height
        // decides, and x / 100 only breaks near ties: at equal y = 500, x = 600 gives 494 and
        // beats x = 900 with 491, while a tool at (900, 520) gives 511 and beats both.
        return std::ranges::max(scene::armatures("cloud_*", "idle"), {}, [](const scene::SeenArmature& tool) {
            return tool.object->y() - tool.object->x() / 100;
        });
    }

    // The x at which a figure goes up. It takes the first springboard, and at throws if there is
    // none.
    static double jumpLine() { return scene::armatures("springboard").at(0).bounds.center().x; }

    /// By the badge that stands beside the first springboard.
    static std::string launchSite()
    {
        // The first location in this order whose badge lies within 300 of the jump line. Without a
        // match the result is "nowhere", which is not a location.
        for (const std::string location : {"shop", "park", "townsquare", "school"}) {
            const auto badge = scene::bone(location + "_badge");
            if (badge && std::abs(badge->bounds.center().x - jumpLine()) < 300)
                return location;
        }
        return "nowhere";
    }

    static bool isWindBlowing() { return scene::armature("foo_cloud", "blow_wind_loop").has_value(); }
    static bool areTearsFalling() { return scene::bone("cry_cloud/tear*").has_value(); }

    /// Takes a glance, to see how things move.
    void watch()
    {
        // The keys are addresses, so old entries have to go: a new armature at a reused address
        // would otherwise inherit a stranger's position. The positions are stored before the wait,
        // which makes them one glance old when the decision is taken.
        _glimpsed.clear();
        for (const scene::SeenArmature& seen : scene::armatures())
            _glimpsed[seen.object.get()] = seen.object->position();
        wait(GLANCE);
    }

    /// Where it will be that long after a lift that is decided now, if it goes on as it is going.
    Point expected(const scene::SeenArmature& seen, Milliseconds afterLift) const
    {
        const Point now = seen.object->position();
        const auto before = _glimpsed.find(seen.object.get());
        // Extends the last glance in a straight line over the reaction time plus the time after
        // the lift. For 250 ms after the lift that is 550 / 50 = 11 glances: a tool that moved
        // from x = 1000 to 995 is expected at 995 - 55 = 940. An armature that was not glimpsed is
        // taken to stand still.
        return before == _glimpsed.end() ? now : now + (now - before->second) * ((REACTION_TIME + afterLift) / GLANCE);
    }

    bool isBirdComing(double within) const
    {
        // Serves both ways: looksPromising keeps clear of birds with a wide margin of 200, and the
        // tests that want a collision ask for 30.
        return std::ranges::any_of(scene::armatures("bird"), [&](const scene::SeenArmature& bird) {
            return std::abs(expected(bird, 220).x - jumpLine()) < within;
        });
    }

    bool isToolComing() const { return std::abs(expected(nearestTool(), 250).x - jumpLine()) < 90; }

    bool looksPromising() const
    {
        // Where there is wind the figure is carried sideways, so heights are compared instead of
        // x: the wind cloud's soon after the lift against the tool's later on. Tears rule the
        // moment out, because they would hit the flying figure.
        if (const auto wind = scene::armature("foo_cloud"))
            return isWindBlowing() && !areTearsFalling() &&
                   std::abs(expected(*wind, 150).y - expected(nearestTool(), 600).y) < 90;
        // As long as a breaking cloud is in the scene any moment will do, since the jump is only
        // meant to hit it. Otherwise the tool has to arrive at the jump line with no bird near.
        return scene::armature("breacking_cloud") || (!isBirdComing(200) && isToolComing());
    }

    /// Puts the nearest tool's owner on the location and lifts it at that sight. Gives the figure.
    std::string launchWhen(const std::function<bool()>& isTime, const std::string& location = launchSite())
    {
        // The owner is chosen once, before the wait, so an idle tool must be there by now. The
        // default location is worked out anew at each call.
        const std::string figure = OWNERS.at(nearestTool().name);
        place(figure, location);
        wait(600);
        const Milliseconds patience = runtime().now() + 30000;
        // Looks before it asks, because isTime would otherwise judge by positions from an earlier
        // jump. The limit turns a moment that never comes into a failure instead of an endless
        // loop.
        do {
            watch();
            require(::testing::AssertionResult(runtime().now() < patience) << "the moment to jump never came");
        } while (!isTime());
        // The hand is late on purpose, and expected already counts this delay. Without the wait
        // the figure would jump 300 ms ahead of the forecast.
        wait(REACTION_TIME);
        lift(figure, location);
        return figure;
    }

    std::string launchWell()
    {
        return launchWhen([this] { return looksPromising(); });
    }

    /// What the figure shows until it has gone.
    std::vector<std::string> follow(const std::string& figure)
    {
        std::vector<std::string> animations;
        // The figure has to be in the scene before the loop starts: if it were not, the condition
        // would hold at once and the list would stay empty.
        settle();
        // Notes an animation only when it differs from the last one, so a jump seen in many frames
        // and then a collision give just "jump", "hitting_bird".
        require(until(4000, [&] {
            const auto seen = scene::armature(figure);
            if (seen && (animations.empty() || animations.back() != seen->animation))
                animations.push_back(seen->animation);
            return !seen;
        }));
        // It leaves the screen a moment before its jump is over.
        wait(200);
        return animations;
    }

    /// Gives the stars.
    int win()
    {
        // Only idle tools count, so a cloud that is already popping does not cause another jump.
        // The twelfth jump is still made; a need for a thirteenth fails the test.
        for (int jumps = 0; scene::armature("cloud_*", "idle"); ++jumps) {
            require(::testing::AssertionResult(jumps < 12) << "twelve jumps were not enough");
            follow(launchWell());
        }
        require(untilSeen(6000, SCORE_SCREEN, "figure_poping"));
        return static_cast<int>(scene::armatures("ui/star").size());
    }

private:
    // The pointers serve only as identities and are not followed, so it does no harm if an
    // armature has gone since the glance.
    std::map<const Armature*, Point> _glimpsed;
};

class CloudBusterSeedJourney : public CloudBusterJourney, public ::testing::WithParamInterface<int> {
protected:
    CloudBusterSeedJourney() : CloudBusterJourney(GetParam()) {}
};

TEST_P(CloudBusterSeedJourney, ALatePlayerWinsEveryLevel)
{
    startLevel(1);
    std::map<int, std::set<std::string>> owners;
    for (int level = 1; level <= 25; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        awaitTitle(level);
        EXPECT_EQ(currentScreen(), "Cloud Buster level " + std::to_string(level));
        EXPECT_EQ(unlockedLevel(), level);
        for (const scene::SeenArmature& tool : scene::armatures("cloud_*"))
            owners[level].insert(OWNERS.at(tool.name));
        // The sky is the same for every seed, so each player finds it at another moment.
        wait((GetParam() - 1) * 1300);
        EXPECT_GE(win(), 2);
    }
    ASSERT_TRUE(untilSeen(5000, SCORE_SCREEN, "coming_soon"));
    ASSERT_TRUE(until(6000, "Game.End"));
    EXPECT_EQ(unlockedLevel(), 25);

    EXPECT_THAT(owners[1], ElementsAre("fireman"));
    EXPECT_NE(owners[3], owners[4]);
    // merge moves over the owners that level 9 did not have, so the size of 4 means that the two
    // levels together need each figure.
    owners[9].merge(owners[10]);
    EXPECT_EQ(owners[9].size(), 4u);
}

// The parameter also delays the first jump of each level, by 0, 1300 and 2600 ms.
INSTANTIATE_TEST_SUITE_P(Seeds, CloudBusterSeedJourney, ::testing::Values(1, 2, 3));

TEST_F(CloudBusterJourney, AJumpAtTheWrongTimeFailsAndCostsAStar)
{
    // Each case names its own location and moment, in place of the launch site and the promising
    // moment that launchWell would choose.
    const struct {
        int level;
        std::string location;
        std::function<bool()> isTime;
        std::vector<std::string> animations;
    } cases[] = {
        {3, "townsquare", [this] { return isBirdComing(30); }, {"jump", "hitting_bird"}},
        {7, "school", [this] { return expected(nearestTool(), 250).x > 1300; }, {"jump"}},
        {13, "park", [] { return !isWindBlowing(); }, {"jump"}},
        {13, "townsquare", [] { return true; }, {"jump", "electrocute"}},
        {22,
         "townsquare",
         [hasRested = false]() mutable {
             // Waits for a new gust: the wind has to be seen at rest once before a blowing one
             // counts, so the jump cannot fall into the tail of a gust already under way. The flag
             // lives in the lambda between the calls, hence mutable.
             hasRested |= !isWindBlowing();
             return hasRested && isWindBlowing() && areTearsFalling();
         },
         {"jump", "side_fly_right", "hitting_by_crying_cloud"}},
        {23,
         "shop",
         [this] { return isWindBlowing() && !areTearsFalling() && expected(nearestTool(), 600).y > 650; },
         {"jump", "side_fly_right"}},
    };
    for (const auto& [level, location, isTime, animations] : cases) {
        SCOPED_TRACE("level " + std::to_string(level) + ", " + location);
        play(level);
        EXPECT_EQ(follow(launchWhen(isTime, location)), animations);
        // The failed jump must leave a tool to catch, and win then makes up for it, with one star
        // less than the full three.
        EXPECT_TRUE(scene::armature("cloud_*", "idle"));
        EXPECT_EQ(win(), 2);
        pressGamesButton();
        wait(2000);
    }
    EXPECT_EQ(events().count("49_incorrect_location"), 1);
}

TEST_F(CloudBusterJourney, ABreakingCloudStopsThreeJumpsForFreeAndThenLetsTheToolCome)
{
    play(21);
    for (const char* look : {"position_1", "position_2", "position_3"}) {
        EXPECT_TRUE(scene::armature("breacking_cloud", look));
        // This wait is meant to run out: for five seconds the tool must not pass x = 1054 while
        // the cloud is whole enough to stop it.
        EXPECT_FALSE(until(5000, [] { return nearestTool().object->x() < 1054; }));
        EXPECT_THAT(follow(launchWell()), ElementsAre("jump", "hitting_breacking_cloud"));
    }
    ASSERT_TRUE(until(8000, [] { return nearestTool().object->x() < 900; }));
    const double before = nearestTool().object->x();
    wait(1000);
    // Measures the speed once the way is free: in one second the tool goes about 178 to the left,
    // for instance from 890 to 712.
    EXPECT_NEAR(before - nearestTool().object->x(), 178, 5);
    EXPECT_EQ(win(), 3);
}

TEST_F(CloudBusterJourney, AFigurePassesThroughRainAndThroughABrokenCloudWhateverItShows)
{
    play(17);
    // Puts the rain right on the jump line, so that each jump from there goes through it.
    scene::armatures("rain_side").at(0).object->setPosition(jumpLine(), 600);
    EXPECT_THAT(follow(launchWell()), ElementsAre("jump", "hitting_breacking_cloud"));
    follow(launchWell());
    // Taken before the third hit, after which the scene may no longer list the cloud and this
    // lookup would have nothing to give.
    const Ref<Armature> barrier = scene::armature("breacking_cloud")->object;
    follow(launchWell());

    // Makes the broken cloud look whole again. If the game judged by the animation, the next jump
    // would be stopped. The moment is chosen with isToolComing, because looksPromising accepts any
    // moment while a breaking cloud is in the scene.
    barrier->play("position_1");
    EXPECT_THAT(follow(launchWhen([this] { return isToolComing(); })), ElementsAre("jump"));
    EXPECT_EQ(win(), 3);
}

TEST_F(CloudBusterJourney, TheWindBlowsOnceAndTheEffectShowsWhereAMovingCloudIsCaught)
{
    play(23);
    // Not followed to its end, because the popping cloud and the effect have to be caught while
    // the figure is still in the air.
    launchWell();
    ASSERT_TRUE(untilSeen(1500, "cloud_*", "poof"));
    const Point cloud = scene::armature("cloud_*")->object->position();
    ASSERT_TRUE(untilSeen(100, "woosh_collecting_cloud"));
    const Point effect = scene::armature("woosh_collecting_cloud")->object->position();
    EXPECT_NEAR(effect.x, cloud.x, 10);
    EXPECT_NEAR(effect.y, cloud.y, 10);
    EXPECT_EQ(events().count("_FlySound"), 1);
}

TEST_F(CloudBusterJourney, EveryFigureFliesWhollyOverTheThunderOfTheTightestLevel)
{
    // Who flies depends on which tool is nearest, so the level is played again until each of the
    // four figures has had a turn.
    for (std::set<std::string> figures; figures.size() < 4;) {
        play(22);
        // Without the tool in the way, as in a frame so long that it would carry the figure into both.
        const Ref<Armature> tool = nearestTool().object;
        // Launches first and moves the tool away afterwards, since both the figure and the moment
        // are chosen by the nearest tool.
        const std::string figure = launchWell();
        tool->setY(-500);
        EXPECT_THAT(follow(figure), ElementsAre("jump", "side_fly_right")) << figure;
        figures.insert(figure);
        pressGamesButton();
        wait(2000);
    }
}

TEST_F(CloudBusterJourney, StrayPlacementsCostStarsEvenBeforeTheLevelAndNoStarsStillUnlock)
{
    // Takes the steps of startLevel one by one, to fit a stray placement in before the level is
    // chosen. It still costs the first level a star.
    launchToSelection();
    startGame();
    visit("chef", "school");
    skipOpening();
    chooseLevel(1);
    awaitTitle(1);
    EXPECT_EQ(win(), 2);

    pressGamesButton();
    wait(2000);
    // The rows sit at the edges of the steps: five strays still leave two stars and six leave one,
    // ten leave one and eleven none.
    for (const auto& [tries, stars] : {std::pair{0, 3}, {5, 2}, {6, 1}, {10, 1}, {11, 0}}) {
        play(2);
        for (int stray = 0; stray < tries; ++stray)
            visit("chef", "school");
        EXPECT_EQ(win(), stars) << tries << " tries";
        if (stars > 0) {
            pressGamesButton();
            wait(2000);
        }
    }
    // After the row without stars the games button is not pressed, so the game goes on by itself.
    // The next level is stored only when it begins, not yet when the score shows.
    EXPECT_EQ(unlockedLevel(), 2);
    awaitTitle(3);
    EXPECT_EQ(unlockedLevel(), 3);
    EXPECT_EQ(win(), 3);
}

TEST_F(CloudBusterJourney, InArabicTheStarsAreWonFromTheRight)
{
    install("ar");
    play(2);
    for (int stray = 0; stray < 5; ++stray)
        visit("chef", "school");
    ASSERT_EQ(win(), 2);
    double middle = 0;
    // The mean of exactly two stars, as asserted above.
    for (const scene::SeenArmature& star : scene::armatures("ui/star"))
        middle += star.bounds.center().x / 2;
    EXPECT_GT(middle, 1024 + 100);
}

TEST_F(CloudBusterJourney, TheTutorialsFollowOnlyTheFireman)
{
    play(1);
    ASSERT_TRUE(until(1000, "42_tutorial_place_fireman"));
    // The wrong figure is told that the tool is not its own, and its jump goes through without
    // taking the tool or moving the tutorial on.
    place("doctor", "shop");
    ASSERT_TRUE(until(2000, "46_tool_not_belonging_to_doctor"));
    lift("doctor", "shop");
    EXPECT_THAT(follow("doctor"), ElementsAre("jump"));
    EXPECT_TRUE(scene::armature("cloud_extinguisher", "idle"));
    EXPECT_TRUE(scene::armature("tutorial", "place_fireman"));

    place("fireman", "shop");
    ASSERT_TRUE(untilSeen(2000, "tutorial", "remove_fireman"));
    EXPECT_FALSE(isSounding("46_tool"));
    EXPECT_TRUE(isSounding("43_tutorial_lift_him_up"));
    lift("fireman", "shop");
    follow("fireman");
    EXPECT_FALSE(isSounding("43_tutorial"));
    EXPECT_FALSE(scene::armature("tutorial"));
    // The doctor's jump has cost the star. win launches again only if a tool is still idle.
    EXPECT_EQ(win(), 2);
    EXPECT_FALSE(isSounding("BackgroundMusicSound"));

    awaitTitle(2);
    EXPECT_TRUE(isSounding("BackgroundMusicSound"));
    EXPECT_TRUE(isSounding("44_tutorial_another_tool"));
}

TEST_F(CloudBusterJourney, TwoCloudsThatPopTogetherAreScoredOnce)
{
    play(15);
    // Out from under the thunder, and one over each springboard.
    const auto tools = scene::armatures("cloud_*");
    scene::armature("lightning_cloud")->object->setX(1024);
    tools.at(0).object->setPosition(650, 500);
    tools.at(1).object->setPosition(1398, 500);
    place(OWNERS.at(tools[0].name), "townsquare");
    place(OWNERS.at(tools[1].name), "school");
    wait(700);
    // Lifted 100 ms apart, so that the second cloud pops before the first has led to a score. If
    // each pop were scored, the sounds below would be counted twice.
    lift(OWNERS.at(tools[0].name), "townsquare");
    wait(100);
    lift(OWNERS.at(tools[1].name), "school");
    wait(500);
    EXPECT_THAT(scene::armatures("cloud_*", "idle"), IsEmpty());
    awaitTitle(16);
    EXPECT_EQ(events().count("EnterSound"), 1);
    EXPECT_EQ(events().count("Star3Sound"), 1);
}

TEST_F(CloudBusterJourney, MashingTheBoardBreaksNothingAndGetsThere)
{
    const char* const figures[] = {"fireman", "painter", "doctor", "chef"};
    const char* const locations[] = {"shop", "park", "townsquare", "school"};
    // A fixed seed gives the same moves in each run. Every draw has a statement of its own, which
    // keeps their order defined.
    std::minstd_rand dice(1);
    startLevel(13);
    // Ends after ten levels or 20000 moves. With about 100 ms a move on average, that is some 33
    // minutes of game time at most.
    for (int move = 0; move < 20000 && unlockedLevel() < 23; ++move) {
        const char* figure = figures[dice() % 4];
        const char* location = locations[dice() % 4];
        if (dice() % 2 == 0)
            place(figure, location);
        else
            lift(figure, location);
        wait(static_cast<Milliseconds>(dice() % 200));
    }
    EXPECT_EQ(unlockedLevel(), 23);
}

TEST_F(CloudBusterJourney, LeavingIsClean)
{
    // Captures by value, as the function is run after this call has returned, and lets the title
    // pass before it acts.
    const auto after = [this](int level, std::function<void()> act) {
        return [=, this] {
            awaitTitle(level);
            act();
        };
    };
    // The moments in the air use launchWhen or launchWell with a short wait. follow would return
    // only when the figure has gone, too late to leave in mid-flight.
    expectLeavingIsClean({
        {"while the background loads", 1, [] {}},
        {"during the title", 1, [this] { wait(900); }},
        {"in the tutorial, on the springboard", 1, after(1, [this] { place("fireman", "shop"), wait(1500); })},
        {"in mid-jump", 1, after(1, [this] { place("chef", "shop"), wait(300), lift("chef", "shop"), wait(50); })},
        {"hit by a bird", 3, after(3, [this] { launchWhen([this] { return isBirdComing(30); }), wait(400); })},
        {"blown by the wind", 22, after(22, [this] { launchWell(), wait(300); })},
        {"while the cloud pops", 2, after(2, [this] { follow(launchWell()); })},
        {"during the score", 2, after(2, [this] { win(); })},
    });
}

} // namespace

} // namespace lunko::testing
