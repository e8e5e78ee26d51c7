/*
 * Checks the levels of the catch-me game: which class plays a level, what its schedule holds, how
 * a peek picks figures and places, and how the state recognises what is peeking. Schedules come
 * from the generator through makePeek, while the peek test builds small ones by hand. The order of
 * a schedule may vary, so the tests count its entries or check rules that hold for each draw.
 */
#include "edition/LunkoTownBoardSet.h"
#include "edition/gamesmode/catchme/GameState.h"
#include "edition/gamesmode/catchme/levels/CatchMeLevelsGenerator.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace lunko::testing {

namespace {

using namespace catchme;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using Schedule = std::vector<std::string>;

/// How often each id comes in a schedule.
std::map<std::string, int> tally(const Schedule& schedule)
{
    std::map<std::string, int> counts;
    for (const std::string& id : schedule)
        ++counts[id];
    return counts;
}

bool isSickOrBag(const std::string& id)
{
    return GameState::isSick(id) || id == LevelFactory::DOCTOR_BAG;
}

class CatchMeLevelsTest : public RuntimeTest {
protected:
    // Level numbers start at 1 and the generator's indexes at 0, so level(21) asks for index 20. A
    // level of another class comes back as null.
    Ref<CatchMeLevel> level(int number)
    {
        return std::dynamic_pointer_cast<CatchMeLevel>(levels->getLevel(number - 1));
    }

    /// The ids of the first peek that a driver shows.
    static std::vector<FigureForLocation> firstPeek(const Ref<IntervalPeek>& peek, Ref<FreeLocationProvider> pool)
    {
        // Filled by the handler through a reference. It stays empty if the driver raises no event,
        // which the caller notices from the number of pairs.
        std::vector<FigureForLocation> shown;
        const auto driver = make<ContinuousPeekInterval>(peek, std::move(pool));
        driver->figuresPeekingEvent().set(Handler<const std::vector<FigureForLocation>&, IPeekInterval&>::unowned(
            [&](const std::vector<FigureForLocation>& pairs, IPeekInterval&) { shown = pairs; }));
        // The event has to come during this call, as nothing waits for it. Hence the handler is
        // set first.
        driver->startIntervals();
        return shown;
    }

    // Must stay above the generator, whose initializer uses it: members are initialized in the
    // order of their declaration.
    Ref<IBoardSet> boardSet = make<LunkoTownBoardSet>();
    Ref<CatchMeLevelsGenerator> levels = make<CatchMeLevelsGenerator>(boardSet);
};

// A few levels stand for the rest. The cast gives null when the generator has made a level of
// another class.
TEST_F(CatchMeLevelsTest, EachLevelIsPlayedByItsOwnClass)
{
    EXPECT_NE(std::dynamic_pointer_cast<Level1Tutorial>(level(1)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Level8>(level(8)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Level21>(level(21)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Level26>(level(26)), nullptr);
    EXPECT_EQ(levels->totalLevels(), 26);
}

// Each row gives the exact number of sick figures and bags, then the total of healthy entries.
// Level 24, for example, needs 3 bags, 8 sick firemen and 24 healthy figures, 35 entries in all.
TEST_F(CatchMeLevelsTest, TheSickLevelsScheduleTheirSickFiguresBagsAndHealthySlots)
{
    const struct {
        int level;
        std::map<std::string, int> countable;
        int healthy;
    } rows[] = {
        {16, {{"painter_sick", 2}}, 7},
        {17, {{"painter_sick", 4}}, 8},
        {18, {{"chef_sick", 4}, {"painter_sick", 4}}, 4},
        {19, {{"chef_sick", 2}, {"fireman_sick", 2}}, 21},
        {20, {{"fireman_sick", 6}}, 9},
        {21, {{"bag", 1}, {"painter_sick", 8}}, 7},
        {22, {{"bag", 1}, {"painter_sick", 6}}, 9},
        {23, {{"bag", 2}, {"painter_sick", 8}}, 7},
        {24, {{"bag", 3}, {"fireman_sick", 8}}, 24},
        {25, {{"bag", 3}, {"chef_sick", 10}}, 29},
        {26, {{"bag", 3}, {"chef_sick", 10}}, 29},
    };
    for (const auto& [number, countable, healthy] : rows) {
        SCOPED_TRACE("level " + std::to_string(number));
        const Ref<CatchMeLevel> row = level(number);
        EXPECT_EQ(row->healthyFiguresNumber(), healthy);
        EXPECT_EQ(row->hasDoctorBag(), number >= 21);
        const Schedule schedule = row->makePeek()->figuresList();

        // Moves the healthy figures out of the tally into one sum, so that sick figures and bags
        // remain. Which healthy figure comes how often is left open.
        std::map<std::string, int> counts = tally(schedule);
        int healthyEntries = 0;
        for (const std::string& figure : row->figures())
            healthyEntries += std::exchange(counts[figure], 0);
        // Both the exchange and the lookup of a figure that is not scheduled leave entries of
        // zero, which would spoil the comparison of the maps.
        std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(counts, countable);
        EXPECT_EQ(healthyEntries, healthy);
    }
}

// A bag is of use only after a sick figure. In the first schedule the bag and the sick fireman
// change places around the healthy one. In the second the last two entries change places, so that
// a bag closes the schedule.
TEST_F(CatchMeLevelsTest, BagsComeNeitherBeforeTheFirstSickFigureNorAfterTheLast)
{
    Schedule schedule{"bag", "fireman", "fireman_sick"};
    IntervalPeek::putBagsInRightSequence(schedule);
    EXPECT_THAT(schedule, ElementsAre("fireman_sick", "fireman", "bag"));
    schedule = {"fireman_sick", "bag", "bag", "fireman_sick"};
    IntervalPeek::putBagsInRightSequence(schedule);
    EXPECT_THAT(schedule, ElementsAre("fireman_sick", "bag", "fireman_sick", "bag"));

    // Repeated because one draw could satisfy the rule by chance. Level 24 has 8 sick figures and
    // 3 bags, hence 11 marked entries in each draw.
    for (int draw = 0; draw < 50; ++draw) {
        Schedule marked = level(24)->makePeek()->figuresList();
        std::erase_if(marked, [](const std::string& id) { return !isSickOrBag(id); });
        ASSERT_EQ(marked.size(), 11u);
        EXPECT_NE(marked.front(), "bag");
        EXPECT_EQ(marked.back(), "bag");
    }
}

// A "?" stands for any healthy figure, used to fill a peek when the schedule runs short. In the
// second case the second "fireman" cannot be shown beside the first, so it is skipped for
// "chef_sick" and stays in the schedule.
TEST_F(CatchMeLevelsTest, APeekShowsDifferentFiguresAtDifferentPlacesAndTheScheduleFirst)
{
    const struct {
        Schedule schedule;
        std::vector<std::string> shown;
        Schedule left;
    } cases[] = {
        {{"fireman"}, {"fireman", "chef"}, {}},
        {{"fireman", "fireman", "chef_sick"}, {"fireman", "chef_sick"}, {"fireman"}},
        {{"chef_sick"}, {"chef_sick", "?"}, {}},
        {{}, {"?", "?"}, {}},
    };
    for (const auto& [schedule, shown, left] : cases) {
        // Two figures are shown per peek. With "fireman" scheduled alone, "chef" is the only one
        // of the two healthy figures left to fill up with.
        const auto peek = make<IntervalPeek>(Schedule{"fireman", "chef"}, boardSet->locationsAliases(), 2);
        for (const std::string& id : schedule)
            peek->addFigureToList(id);
        const auto pool = make<FreeLocationProvider>();
        pool->fillPossibleLocations(boardSet->locationsAliases());

        const std::vector<FigureForLocation> pairs = firstPeek(peek, pool);
        ASSERT_EQ(pairs.size(), 2u);
        EXPECT_NE(pairs[0].figure(), pairs[1].figure());
        EXPECT_NE(pairs[0].location(), pairs[1].location());
        for (std::size_t place = 0; place < 2; ++place) {
            if (shown[place] == "?")
                EXPECT_THAT(pairs[place].figure(), ::testing::AnyOf("fireman", "chef"));
            else
                EXPECT_EQ(pairs[place].figure(), shown[place]);
        }
        EXPECT_EQ(peek->figuresList(), left);
        // The driver was given this same pool and takes its places from it, so after two figures
        // two places are left free.
        EXPECT_EQ(pool->freeLocations().size(), 2u);
    }
}

// Both the figure and the place must fit. Asking for the chef at the park finds its sick twin
// there, while the painter at the park and the chef at the school find nothing.
TEST_F(CatchMeLevelsTest, TheStateFindsAFigureItsSickTwinOrTheBag)
{
    GameState state(*boardSet);
    state.addCurrentPeekingFigure({"chef", "shop"});
    state.addCurrentPeekingFigure({"chef_sick", "park"});
    state.addCurrentPeekingFigure({"bag", "school"});
    const struct {
        const char* id;
        const char* location;
        int found;
    } cases[] = {
        {"chef", "shop", GameState::CONTAINS},
        {"chef", "park", GameState::CONTAINS_SICK},
        {"bag", "school", GameState::CONTAINS_DOCTOR_BAG},
        {"bag", "shop", GameState::NO_MATCH},
        {"painter", "park", GameState::NO_MATCH},
        {"chef", "school", GameState::NO_MATCH},
    };
    for (const auto& [id, location, found] : cases)
        EXPECT_EQ(state.contains(id, location), found) << id << " at " << location;

    // With these flags the scores hold an entry for "sick" beside that of the figure, but none for
    // the bag. Both start at 0.
    EXPECT_THAT(state.getFiguresScores({"doctor"}, true, false),
                UnorderedElementsAre(std::pair{"doctor", 0}, std::pair{"sick", 0}));
}

} // namespace

} // namespace lunko::testing
