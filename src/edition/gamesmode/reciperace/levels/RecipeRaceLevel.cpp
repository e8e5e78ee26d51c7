/*
 * Holds the one setter of a level that can refuse its value, throwing before the stored figure is
 * changed.
 */
#include "edition/gamesmode/reciperace/levels/RecipeRaceLevel.h"

#include "edition/LunkoTownBoardSet.h"
#include "runtime/core/Error.h"

namespace lunko::reciperace {

void RecipeRaceLevel::setHelpingFigure(std::string figureAlias)
{
    if (figureAlias == LunkoTownBoardSet::CHEF)
        throw Error("helping figure can't be the chef");
    _helpingFigure = std::move(figureAlias);
}

} // namespace lunko::reciperace
