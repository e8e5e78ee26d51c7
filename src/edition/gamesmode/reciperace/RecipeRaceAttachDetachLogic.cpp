/*
 * Turns figures placed on and lifted from the board into changes of the game state and calls to
 * the view. The attach/detach flag is the gate: while it is closed, a move is cached, and
 * handleCachedAction replays it later. Placing the helping figure closes the gate, and applyAttach
 * reopens it itself only when no ingredient has to move.
 */
#include "edition/gamesmode/reciperace/RecipeRaceAttachDetachLogic.h"

#include "edition/LunkoTownBoardSet.h"
#include "edition/gamesmode/reciperace/RecipeRaceView.h"

namespace lunko::reciperace {

void RecipeRaceAttachDetachLogic::handleAttach(const IRecipeRaceLevel& level, const std::string& figureAlias,
                                               const std::string& locationAlias)
{
    // There is a single slot, so a later move replaces the one that was waiting.
    if (!_gameState->isAttachDetachAllowed())
        _cachedAction = {locationAlias, CachedAction::ACTION_ATTACH};
    else if (!_gameState->isPlayingFigure(figureAlias))
        _view->playWrongCharacterSelected();
    else
        applyAttach(level, locationAlias);
}

void RecipeRaceAttachDetachLogic::applyAttach(const IRecipeRaceLevel& level, const std::string& locationAlias)
{
    _gameState->disableAttachDetach();
    _gameState->updatePlayingFigureCurrentTownLocation(locationAlias);
    _view->showPlayingFigure(level.getHelpingFigure(), locationAlias);
    // Read before pickIngredient changes it. With two ingredients in the basket this is 2: the
    // index of the current step, while the view receives 3.
    const int picked = _gameState->getNumberOfIngredientsPicked();

    if (locationAlias == LunkoTownBoardSet::SCHOOL) {
        _levelLogic->removeBlackShade();
        // A copy, because pickIngredient clears the held ingredient before it stores the id.
        if (const std::optional<std::string> held = _gameState->heldIngredient()) {
            _view->addIngredientIntoTownsBasket(level.getLevelNumber(), picked + 1, *held);
            _gameState->pickIngredient(*held);
        } else {
            _gameState->enableAttachDetach();
        }
        return;
    }

    if (!_gameState->isFigureHoldingIngredient()) {
        _levelLogic->removeBlackShade();
        // Kept in a local so that the reference taken from it stays valid; at() requires an entry
        // for this location.
        const ScatteredIngredients step = level.getScatteredIngredients(picked);
        const std::string& ingredient = step.at(locationAlias);
        _gameState->setHeldIngredient(ingredient);
        _view->spawnAndPickIngredient(level.getLevelNumber(), locationAlias, picked + 1, ingredient);
    } else {
        _gameState->enableAttachDetach();
    }
    // Has to follow removeBlackShade, which in the tutorial resets the same timer that this
    // starts.
    _levelLogic->startSchoolPointer();
}

void RecipeRaceAttachDetachLogic::handleDetach(const std::string& figureAlias, const std::string& locationAlias)
{
    if (!_gameState->isAttachDetachAllowed())
        _cachedAction = {locationAlias, CachedAction::ACTION_DETACH};
    else
        applyDetach(figureAlias, locationAlias);
}

void RecipeRaceAttachDetachLogic::applyDetach(const std::string& figureAlias, const std::string& locationAlias)
{
    // Lifting another figure, or the helping figure from a place other than the recorded one,
    // changes nothing.
    if (_gameState->isPlayingFigure(figureAlias) && _gameState->getPlayingFigureCurrentLocation() == locationAlias)
        _view->removePlayingFigure();
}

void RecipeRaceAttachDetachLogic::handleCachedAction(const IRecipeRaceLevel& level)
{
    // Emptied before the replay, because the gate may still be closed and the handler would then
    // cache the move again; clearing afterwards would lose it.
    const CachedAction cached = std::exchange(_cachedAction, {});
    if (cached.action() == CachedAction::ACTION_ATTACH)
        handleAttach(level, level.getHelpingFigure(), cached.locationAlias());
    else if (cached.action() == CachedAction::ACTION_DETACH)
        handleDetach(level.getHelpingFigure(), cached.locationAlias());
}

} // namespace lunko::reciperace
