#pragma once

#include "edition/gamesmode/reciperace/GameState.h"
#include "edition/gamesmode/reciperace/LevelLogic.h"
#include "edition/gamesmode/reciperace/levels/RecipeRaceLevel.h"

namespace lunko::reciperace {

/// What a figure placed on the board or lifted from it means. While the gate is closed, the last such event waits in a
/// cache, to be replayed as a move of the helping figure, whoever made it.
class RecipeRaceAttachDetachLogic final : public virtual Object {
public:
    RecipeRaceAttachDetachLogic(Ref<ILevelLogic> levelLogic, Ref<IGameState> gameState, Ref<IRecipeRaceView> view)
        : _levelLogic(std::move(levelLogic)), _gameState(std::move(gameState)), _view(std::move(view))
    {}

    void handleAttach(const IRecipeRaceLevel& level, const std::string& figureAlias, const std::string& locationAlias);
    void handleDetach(const std::string& figureAlias, const std::string& locationAlias);
    /// Replays the cached event, if any, and forgets it.
    void handleCachedAction(const IRecipeRaceLevel& level);
    /// Forgets the cached event.
    void clearCachedAction() { _cachedAction.clearAction(); }
    void setLevelLogic(Ref<ILevelLogic> levelLogic) { _levelLogic = std::move(levelLogic); }

private:
    /// One remembered board event, without its figure.
    class CachedAction {
    public:
        static constexpr char ACTION_ATTACH[] = "attach";
        static constexpr char ACTION_DETACH[] = "detach";
        static constexpr char EMPTY_STRING[] = "";

        CachedAction() = default;
        CachedAction(std::string locationAlias, std::string action)
            : _locationAlias(std::move(locationAlias)), _action(std::move(action))
        {}

        const std::string& locationAlias() const { return _locationAlias; }
        const std::string& action() const { return _action; }
        void clearAction() { *this = {}; }

    private:
        std::string _locationAlias;
        std::string _action;
    };

    void applyAttach(const IRecipeRaceLevel& level, const std::string& locationAlias);
    void applyDetach(const std::string& figureAlias, const std::string& locationAlias);

    Ref<ILevelLogic> _levelLogic;
    Ref<IGameState> _gameState;
    Ref<IRecipeRaceView> _view;
    CachedAction _cachedAction;
};

} // namespace lunko::reciperace
