/*
 * Guards the shared number-to-word lookup with this game's own bounds, so that -1 or 26 throws
 * before the lookup runs.
 */
#include "edition/gamesmode/reciperace/RecipeRaceConstants.h"

#include "library/modules/gamesmode/level/NumberWords.h"
#include "runtime/core/Error.h"

namespace lunko::reciperace {

std::string RecipeRaceConstants::numberWord(int number)
{
    if (number < 0 || number > LAST_NUMBER_WORD)
        throw Error("Animation number exceeds list of bone names");
    return lunko::numberWord(number);
}

} // namespace lunko::reciperace
