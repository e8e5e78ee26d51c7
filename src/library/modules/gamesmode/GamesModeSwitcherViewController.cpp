/*
 * Runs the games mode as a loop: the selection screen is presented when ready, a chosen pair
 * replaces it with a game, and the game's end brings the selection back. _currentGame holds the
 * running game and is empty while the selection shows, which also decides who hears about the
 * board. The games button ends a game the same way as its natural end, with _isSkipped telling the
 * two apart for analytics.
 */
#include "library/modules/gamesmode/GamesModeSwitcherViewController.h"

namespace lunko {
namespace {

// The place given to presentView, so that the selection or game does not cover the games button.
constexpr int BENEATH_THE_BUTTON = 0;

} // namespace

GamesModeSwitcherViewController::GamesModeSwitcherViewController(
    const Ref<IGamesModeSwitcherView>& view, Ref<IGamesModeSelectionViewController> gamesModeSelectionViewController,
    Ref<IGamesConfigurationsProvider> gamesModeConfigurationsProvider, const Ref<ISoundMixer>& soundMixer,
    Ref<SessionService> sessionService, Ref<IAnalyticsService> analyticsService, const Ref<IBoardSet>& boardSet)
    : ModeViewController(view, boardSet), _view(view), _selection(std::move(gamesModeSelectionViewController)),
      _games(std::move(gamesModeConfigurationsProvider)), _soundManager(soundMixer->newSoundManager()),
      _sessionService(std::move(sessionService)), _analyticsService(std::move(analyticsService))
{
    _view->gamesButtonUpEvent().set({this, &GamesModeSwitcherViewController::onGamesButtonUp});
    _selection->viewReadyEvent().set({this, &GamesModeSwitcherViewController::switchToMenu});
    _selection->gameSelectedEvent().set({this, &GamesModeSwitcherViewController::onGameSelected});
    _selection->setSoundPlayer(_soundManager->newSoundPlayer());
    _selection->setFigureOptionsSoundPlayer(_soundManager->newSoundPlayer());
}

// Runs when the selection has loaded and again after each game.
void GamesModeSwitcherViewController::switchToMenu()
{
    presentView(_selection->view(), BENEATH_THE_BUTTON);
    _selection->start();
    invokeToPlayEstablishingShotAnimation();
}

void GamesModeSwitcherViewController::onGameSelected(const FigureLocationPair& pair)
{
    const Ref<IGameViewController> game = _games->getGameProvider(pair)->create();
    game->gameFinishedEvent().set({this, &GamesModeSwitcherViewController::onGameFinished});
    // The button comes only after the opening, so until then the video's own skipping is the way
    // past it.
    game->gameOpeningCompleteEvent().set({this, [this] { _view->enterGamesButton(); }});

    unpresentView(_selection->view());
    destroyAndReset(_currentGame);
    // From here on responder() sends the board's changes to the game.
    _currentGame = game;
    presentView(game->view(), BENEATH_THE_BUTTON);
    _isSkipped = false;

    _analyticsService->addEvent(
        "Game.Start",
        {{"GameName", game->gameName()}, {"figure", pair.figure()->alias()}, {"location", pair.location()->alias()}});
    if (!game->isUsingEstablishingShot())
        invokeToStopEstablishingShotAnimation();
}

void GamesModeSwitcherViewController::onGamesButtonUp()
{
    const std::string& name = _currentGame->gameName();
    // A game "x" on level 3 is sent as "x level 3". A game that keeps the base's
    // currentLevelNumber is sent as "x level -1".
    const std::string level = substitute("{0} level {1}", name, _currentGame->currentLevelNumber());
    _analyticsService->addEvent("Game.Skip", {{"GameName", name}, {"LevelNumber", level}});
    // Set before finishGame, which runs onGameFinished inside the call and destroys the game; name
    // refers into that game and must not be used after it.
    _isSkipped = true;
    _currentGame->finishGame();
}

void GamesModeSwitcherViewController::onGameFinished()
{
    // A skipped game has already sent "Game.Skip", so it sends no "Game.End".
    if (!_isSkipped)
        _analyticsService->addEvent("Game.End", {{"GameName", _currentGame->gameName()}});
    _view->exitGamesButton();
    unpresentView(_currentGame->view());
    // Emptied before switchToMenu, so that the board's changes go to the selection once it starts.
    destroyAndReset(_currentGame);
    // Skipped games count too: after 2 finished games, a skip makes it 3.
    _sessionService->setGamesFinished(_sessionService->gamesFinished() + 1);
    switchToMenu();
}

IToyResponder& GamesModeSwitcherViewController::responder() const
{
    if (_currentGame)
        return *_currentGame;
    return *_selection;
}

void GamesModeSwitcherViewController::onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    responder().onElementAttached(figure, location);
}

void GamesModeSwitcherViewController::onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    responder().onElementDetached(figure, location);
}

void GamesModeSwitcherViewController::onElementDetachedAttached(const Ref<ToyFigure>& figure,
                                                                const Ref<ToyLocation>& location)
{
    responder().onElementDetachedAttached(figure, location);
}

void GamesModeSwitcherViewController::exit()
{
    // The mode lingers while the next one enters. What was still under way must not begin over that.
    _selection->viewReadyEvent().remove();
    _selection->gameSelectedEvent().remove();
    // The game falls silent but stays on display; onDestroy destroys it.
    if (_currentGame)
        _currentGame->stopGame();
}

void GamesModeSwitcherViewController::onDestroy()
{
    destroyAndReset(_currentGame);
    // The selection plays through players from _soundManager, so it goes before the manager.
    _selection->destroy();
    _soundManager->destroy();
    ModeViewController::onDestroy();
}

} // namespace lunko
