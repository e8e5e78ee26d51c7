#pragma once

#include "library/modules/gamesmode/level/LevelsGenerator.h"

namespace lunko::reciperace {

/// The game's 25 levels, each an IRecipeRaceLevel drawn afresh whenever it is asked for.
class RecipeRaceLevelsGenerator final : public LevelsGenerator {
public:
    /// The steps of each level, from level 1.
    static constexpr int STEPS[] = {1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 2, 3, 3, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4};

    RecipeRaceLevelsGenerator();
};

} // namespace lunko::reciperace
