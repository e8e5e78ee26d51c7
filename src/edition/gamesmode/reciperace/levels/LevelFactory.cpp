/*
 * Makes the levels of the game, where a step maps three town locations to one right and two wrong
 * ingredients. Drawn levels get their steps and their helping figure by shuffling fixed candidate
 * lists, while the tutorial uses a layout that never varies. Either way the level receives its
 * figure and the factory's number before it is returned.
 */
#include "edition/gamesmode/reciperace/levels/LevelFactory.h"

#include "edition/LunkoTownBoardSet.h"
#include "edition/gamesmode/reciperace/RecipeRaceConstants.h"
#include "library/util/ArrayShuffler.h"
#include "runtime/core/Error.h"

namespace lunko::reciperace {
namespace {

using Set = LunkoTownBoardSet;
using Names = RecipeRaceConstants;

constexpr const char* CANDIDATE_LOCATIONS[] = {Set::PARK, Set::TOWNSQUARE, Set::SHOP};
constexpr const char* CANDIDATE_FIGURES[] = {Set::PAINTER, Set::DOCTOR, Set::FIREMAN};

} // namespace

Ref<ILevel> LevelFactory::generateLevel()
{
    throw Error("generateLevel not implemented");
}

ScatteredIngredients LevelFactory::generateScatteredIngredientsInterval()
{
    // Only the locations are shuffled; the items keep their order. Drawn as SHOP, PARK,
    // TOWNSQUARE, the shop gets the right item and the park WRONG_ITEM_TWO. The locations must
    // stay distinct, or the map would lose an entry.
    const auto locations = ArrayShuffler::shuffleArray(CANDIDATE_LOCATIONS);
    return {{locations[0], Names::CORRECT_ITEM},
            {locations[1], Names::WRONG_ITEM_TWO},
            {locations[2], Names::WRONG_ITEM_THREE}};
}

std::string LevelFactory::generateHelpingFigure()
{
    // The chef must stay out of the candidates, because setHelpingFigure throws for him.
    return ArrayShuffler::shuffleArray(CANDIDATE_FIGURES).front();
}

Ref<ILevel> LevelFactory::generateDrawnLevel(int steps)
{
    std::vector<ScatteredIngredients> drawn;
    drawn.reserve(steps);
    // Steps are drawn independently, so the right item may lie at the same location several times
    // in a row.
    for (int step = 0; step < steps; ++step)
        drawn.push_back(generateScatteredIngredientsInterval());
    const Ref<RecipeRaceLevel> level = make<RecipeRaceLevel>(std::move(drawn));
    level->setHelpingFigure(generateHelpingFigure());
    level->setLevelNumber(levelNumber());
    return level;
}

Ref<ILevel> TutorialLevelFactory::generateLevel()
{
    const Ref<RecipeRaceLevel> level =
        make<RecipeRaceLevel>(std::vector<ScatteredIngredients>{{{Set::PARK, Names::CORRECT_ITEM},
                                                                 {Set::SHOP, Names::WRONG_ITEM_TWO},
                                                                 {Set::TOWNSQUARE, Names::WRONG_ITEM_THREE}}});
    level->setHelpingFigure(Set::PAINTER);
    level->setLevelNumber(levelNumber());
    return level;
}

} // namespace lunko::reciperace
