/*
 * Holds the operations that change several fields or check their input; the plain accessors are
 * inline in the header.
 */
#include "edition/gamesmode/reciperace/GameState.h"

#include "runtime/core/Error.h"

namespace lunko::reciperace {

void GameState::reset()
{
    _pickedIngredients.clear();
    _currentLocation.clear();
}

void GameState::setHelpingFigure(const std::string& figureAlias)
{
    if (figureAlias.empty())
        throw Error("helping figure should have either (painter, fireman, doctor) value");
    _helpingFigure = figureAlias;
}

void GameState::pickIngredient(const std::string& ingredientId)
{
    // The reset comes first, so ingredientId must not refer to the string inside _heldIngredient;
    // applyAttach passes a copy.
    _heldIngredient.reset();
    _pickedIngredients.push_back(ingredientId);
}

} // namespace lunko::reciperace
