/*
 * Decides what follows when a figure stands on a location: a pair that has a game is announced,
 * and any other makes the view show where the figure's game is.
 */
#include "library/modules/gamesmode/GamesModeSelectionViewController.h"

namespace lunko {
namespace {

class GamesSessionAccessor final : public ISessionServiceIntAccessor {
public:
    // Lets the shared selection controller read the number of finished games as its session count.
    int getInt(const SessionService& sessionService) const override { return sessionService.gamesFinished(); }
};

} // namespace

GamesModeSelectionViewController::GamesModeSelectionViewController(
    const Ref<IGamesModeSelectionView>& view, Ref<IGamesConfigurationsProvider> gamesModeConfigurationsProvider,
    Ref<SessionService> sessionService, Ref<IPlaceFigureBoardGuideViewController> placeFigureBoardGuideCtrl,
    Ref<IBoardSet> boardSet, const Ref<IGamesModeIndicatorBuilder>& gamesModeIndicatorBuilder)
    : FigureLocationSelectionViewController(view, std::move(sessionService), make<GamesSessionAccessor>(),
                                            std::move(placeFigureBoardGuideCtrl), std::move(boardSet),
                                            gamesModeIndicatorBuilder->buildModeIndicatorController()),
      _view(view), _games(std::move(gamesModeConfigurationsProvider))
{}

// Returns true once a game was announced. The pair must hold a figure, since the other branch
// reads its alias.
bool GamesModeSelectionViewController::handleFigureLocation()
{
    const FigureLocationPair pair = currentFigureLocationPair();
    if (_games->gameConfigurationExists(pair)) {
        // The player stops before the event, because a listener may take the view off the display
        // inside it.
        _view->stopPlayer();
        _gameSelectedEvent.invoke(pair);
        return true;
    }
    const std::string& figure = pair.figure()->alias();
    _view->playEnterAnimations(figure, _games->getAvailableGameLocation(figure));
    return false;
}

} // namespace lunko
