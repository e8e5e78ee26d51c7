/*
 * Registers one factory for each entry of STEPS, in order, so that an entry's position decides its
 * level number.
 */
#include "edition/gamesmode/reciperace/levels/RecipeRaceLevelsGenerator.h"

#include "edition/gamesmode/reciperace/levels/LevelFactory.h"

namespace lunko::reciperace {
namespace {

// Level 1 is the tutorial whatever its step count. Counts other than 1 to 3 give four steps, so a
// longer level needs its own case.
Ref<ILevelFactory> factoryFor(int levelNumber, int steps)
{
    if (levelNumber == 1)
        return make<TutorialLevelFactory>(levelNumber);
    switch (steps) {
    case 1: return make<LevelWith1IngredientsFactory>(levelNumber);
    case 2: return make<LevelWith2IngredientsFactory>(levelNumber);
    case 3: return make<LevelWith3IngredientsFactory>(levelNumber);
    default: return make<LevelWith4IngredientsFactory>(levelNumber);
    }
}

} // namespace

RecipeRaceLevelsGenerator::RecipeRaceLevelsGenerator()
{
    for (const int steps : STEPS)
        addLevelFactory(factoryFor(totalLevels() + 1, steps));
}

} // namespace lunko::reciperace
