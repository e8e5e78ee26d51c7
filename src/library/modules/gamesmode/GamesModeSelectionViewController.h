/*
 * Declares the controller of the games' selection screen, which builds on the shared figure and
 * location selection. The base supplies the current pair, and handleFigureLocation looks it up
 * among the configured games. A match leaves through gameSelectedEvent.
 */
#pragma once

#include "library/figurelocationselection/FigureLocationSelectionViewController.h"
#include "library/modules/gamesmode/GamesModeSelectionView.h"
#include "library/modules/gamesmode/gameproviders/IGamesConfigurationsProvider.h"
#include "library/modules/gamesmode/gamesmodeindicator/GamesModeIndicator.h"

namespace lunko {

/// Asks the child to put a figure on the location of its game.
class IGamesModeSelectionViewController : public virtual IFigureLocationSelectionViewController {
public:
    // The pair belongs to the running call, so a listener that needs it later has to keep a copy.
    virtual SingleEvent<const FigureLocationPair&>& gameSelectedEvent() = 0;
};

class GamesModeSelectionViewController final : public FigureLocationSelectionViewController,
                                               public IGamesModeSelectionViewController {
public:
    GamesModeSelectionViewController(const Ref<IGamesModeSelectionView>& view,
                                     Ref<IGamesConfigurationsProvider> gamesModeConfigurationsProvider,
                                     Ref<SessionService> sessionService,
                                     Ref<IPlaceFigureBoardGuideViewController> placeFigureBoardGuideCtrl,
                                     Ref<IBoardSet> boardSet,
                                     const Ref<IGamesModeIndicatorBuilder>& gamesModeIndicatorBuilder);

    SingleEvent<const FigureLocationPair&>& gameSelectedEvent() override { return _gameSelectedEvent; }

private:
    // True when the pair has a game, false when the figure still has to move.
    bool handleFigureLocation() override;
    void onExiting() override { _view->playExitAnimation(); }

    // The same view that the base receives, kept here under the games' own interface.
    Ref<IGamesModeSelectionView> _view;
    Ref<IGamesConfigurationsProvider> _games;
    SingleEvent<const FigureLocationPair&> _gameSelectedEvent;
};

} // namespace lunko
