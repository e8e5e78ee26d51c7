/*
 * Checks the levels of the recipe race, both as the generator hands them out and as their
 * factories make them. Each level has a number of steps, and each step spreads three ingredients
 * over three locations, one of them the right one. Apart from the first level, whose content is
 * fixed, the draws are random, so the tests check what must hold for any draw or count many of
 * them.
 */
#include "edition/gamesmode/reciperace/GameState.h"
#include "edition/gamesmode/reciperace/RecipeRaceConstants.h"
#include "edition/gamesmode/reciperace/levels/LevelFactory.h"
#include "edition/gamesmode/reciperace/levels/RecipeRaceLevelsGenerator.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <map>

namespace lunko::testing {
namespace {

using namespace reciperace;
using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::ThrowsMessage;
using ::testing::UnorderedElementsAre;

class RecipeRaceLevelsTest : public RuntimeTest {
protected:
    static Ref<IRecipeRaceLevel> levelOf(LevelsGenerator& generator, int index)
    {
        // The cast gives null if a level is of another type, so callers rely on each index
        // yielding a recipe race level.
        return std::dynamic_pointer_cast<IRecipeRaceLevel>(generator.getLevel(index));
    }
};

TEST_F(RecipeRaceLevelsTest, EachLevelHasItsStepsItsNumberAndAHelperWhoIsNotTheChef)
{
    const Ref<RecipeRaceLevelsGenerator> generator = make<RecipeRaceLevelsGenerator>();
    ASSERT_EQ(generator->totalLevels(), 25);
    std::vector<int> steps;
    for (int index = 0; index < 25; ++index) {
        const Ref<IRecipeRaceLevel> level = levelOf(*generator, index);
        steps.push_back(level->getRequiredNumberOfIngredients());
        EXPECT_EQ(level->getLevelNumber(), index + 1);
        EXPECT_NE(level->getHelpingFigure(), "chef");
        for (int step = 0; step < level->getRequiredNumberOfIngredients(); ++step) {
            // Only the three locations are fixed here; which ingredient lies at which of them is
            // left open.
            EXPECT_THAT(level->getScatteredIngredients(step),
                        UnorderedElementsAre(Pair("park", ::testing::_), Pair("townsquare", ::testing::_),
                                             Pair("shop", ::testing::_)));
        }
    }
    EXPECT_THAT(steps, ElementsAre(1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 2, 3, 3, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4));
    // The loop ended with getLevel(24), which made the last of the 25 levels current.
    EXPECT_FALSE(generator->hasNextLevel());

    // The omelette is always the same: the painter fetches the egg from the park.
    const Ref<IRecipeRaceLevel> tutorial = levelOf(*generator, 0);
    EXPECT_EQ(tutorial->getHelpingFigure(), "painter");
    // Here the order matters: the entries come sorted by location, so "shop" stands before
    // "townsquare".
    EXPECT_THAT(tutorial->getScatteredIngredients(0),
                ElementsAre(Pair("park", "1_yes"), Pair("shop", "2_no"), Pair("townsquare", "3_no")));
}

TEST_F(RecipeRaceLevelsTest, TheRightIngredientAndTheHelperAreDrawnEvenly)
{
    const Ref<LevelWith1IngredientsFactory> factory = make<LevelWith1IngredientsFactory>(2);
    std::map<std::string, int> rightAt;
    std::map<std::string, int> helpers;
    constexpr int DRAWS = 3000;
    for (int draw = 0; draw < DRAWS; ++draw) {
        ScatteredIngredients step = factory->generateScatteredIngredientsInterval();
        std::vector<std::string> ids;
        for (const auto& [location, id] : step) {
            ids.push_back(id);
            // Only the right ingredient is counted, once for each draw, so the counts in rightAt
            // add up to 3000.
            if (id == RecipeRaceConstants::CORRECT_ITEM)
                ++rightAt[location];
        }
        EXPECT_THAT(ids, UnorderedElementsAre("1_yes", "2_no", "3_no"));
        ++helpers[factory->generateHelpingFigure()];
    }
    for (const auto& counts : {rightAt, helpers}) {
        // Without this check, a location or helper that was never drawn would have no entry and so
        // go unnoticed by the loop below.
        ASSERT_EQ(counts.size(), 3u);
        // Each count should be near 1000 and may be off by 150. The standard deviation of an even
        // draw is about 26, so chance alone hardly ever fails this.
        for (const auto& [name, count] : counts)
            EXPECT_NEAR(count, DRAWS / 3.0, DRAWS / 20.0) << name;
    }
    EXPECT_EQ(helpers.count("chef"), 0u);
}

TEST_F(RecipeRaceLevelsTest, ALevelKeepsItsStepsAndRefusesTheChef)
{
    const Ref<ILevel> generated = make<LevelWith4IngredientsFactory>(12)->generateLevel();
    const Ref<IRecipeRaceLevel> level = std::dynamic_pointer_cast<IRecipeRaceLevel>(generated);
    ScatteredIngredients copy = level->getScatteredIngredients(2);
    copy["park"] = "changed";
    EXPECT_NE(level->getScatteredIngredients(2).at("park"), "changed");

    EXPECT_THAT([&] { level->setHelpingFigure("chef"); }, ThrowsMessage<Error>("helping figure can't be the chef"));
    EXPECT_THAT([] { make<GameState>()->setHelpingFigure(""); },
                ThrowsMessage<Error>("helping figure should have either (painter, fireman, doctor) value"));
    // The plain LevelFactory can be made, but its generateLevel only throws; levels come from
    // factories such as the two used above.
    EXPECT_THAT([] { make<LevelFactory>(3)->generateLevel(); }, ThrowsMessage<Error>("generateLevel not implemented"));
    // The odd spelling is what numberWord returns, so changing it here alone would fail the test.
    EXPECT_EQ(RecipeRaceConstants::numberWord(13), "thireteen");
    // The generator's level numbers end at 25, and 26 must throw rather than read past the end of
    // the list.
    EXPECT_THAT([] { RecipeRaceConstants::numberWord(26); },
                ThrowsMessage<Error>("Animation number exceeds list of bone names"));
}

} // namespace
} // namespace lunko::testing
