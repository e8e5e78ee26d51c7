/*
 * Declares the controller that switches between choosing a game and playing one. It listens to the
 * selection, the running game and the games button, and passes the board's changes on through
 * responder(). exit() quiets the mode while it is still on display, and onDestroy() later releases
 * the game, the selection and the sounds.
 */
#pragma once

#include "library/ModeViewController.h"
#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/modules/gamesmode/GamesModeSelectionViewController.h"
#include "library/modules/gamesmode/GamesModeSwitcherView.h"

namespace lunko {

/// The Game Player: the selection screen and, in its place while one runs, a game. The board goes to whichever is
/// showing.
class GamesModeSwitcherViewController final : public ModeViewController {
public:
    GamesModeSwitcherViewController(const Ref<IGamesModeSwitcherView>& view,
                                    Ref<IGamesModeSelectionViewController> gamesModeSelectionViewController,
                                    Ref<IGamesConfigurationsProvider> gamesModeConfigurationsProvider,
                                    const Ref<ISoundMixer>& soundMixer, Ref<SessionService> sessionService,
                                    Ref<IAnalyticsService> analyticsService, const Ref<IBoardSet>& boardSet);

    std::string analyticsModeName() const override { return "GamesMode"; }
    void exit() override;

    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetachedAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;

private:
    void onDestroy() override;
    void switchToMenu();
    void onGameSelected(const FigureLocationPair& pair);
    void onGamesButtonUp();
    void onGameFinished();
    // The running game, or the selection when there is none, so the result is not to be kept
    // beyond the call.
    IToyResponder& responder() const;

    Ref<IGamesModeSwitcherView> _view;
    Ref<IGamesModeSelectionViewController> _selection;
    Ref<IGamesConfigurationsProvider> _games;
    // Made for this mode by the sound mixer and destroyed with it.
    Ref<ISoundManager> _soundManager;
    Ref<SessionService> _sessionService;
    Ref<IAnalyticsService> _analyticsService;
    // Empty while the selection is showing.
    Ref<IGameViewController> _currentGame;
    // Whether the games button ended the current game; cleared for each new one.
    bool _isSkipped = false;
};

} // namespace lunko
