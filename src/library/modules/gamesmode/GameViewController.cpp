/*
 * Ties a game's view to its level menu and reports the game's progress through events.
 * Construction wires the view and starts loading at once; a level choice then takes the menu away,
 * and finishGame tells the owner that the game is over.
 */
#include "library/modules/gamesmode/GameViewController.h"

#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<GameViewController>();

} // namespace

GameViewController::GameViewController(const Ref<IGameView>& gameView,
                                       Ref<IGamesUnlockViewController> gamesUnlockViewController,
                                       const Ref<ISoundMixer>& soundMixer, std::string gameName,
                                       bool isUsingEstablishingShot)
    : ViewController(gameView), _gameView(gameView), _gamesUnlockViewController(std::move(gamesUnlockViewController)),
      _gameName(std::move(gameName)), _isUsingEstablishingShot(isUsingEstablishingShot)
{
    _gameView->gameOpeningCompleteEvent().set({this, &GameViewController::onGameOpeningComplete});
    // The music player is handed over before beginLoad, so it is in place whenever the opening
    // ends.
    _gameView->setBackgroundMusicPlayer(soundMixer->backgroundMusicPlayer());
    _gameView->beginLoad(_gamesUnlockViewController->unlockView());
    _gamesUnlockViewController->levelSelectedEvent().set({this, &GameViewController::onLevelSelected});
    LOGGER.debug("Starting game: {0}", _gameName);
}

void GameViewController::onLevelSelected(int selectedLevel)
{
    LOGGER.debug("Unlock screen level number selected: {0}", selectedLevel);
    _gameView->removeUnlockView();
}

// The owner may destroy this controller inside the event, so a caller should do nothing more with
// the game afterwards.
void GameViewController::finishGame()
{
    LOGGER.debug("Game finished");
    _gameFinishedEvent.invoke();
}

// Stops the opening for good, even one still to come, but leaves the view on display and destroys
// nothing.
void GameViewController::stopGame()
{
    LOGGER.debug("Stopping game opening video and background sound");
    _gameView->stopGameOpeningVideo();
    _gameView->stopBackGroundSound();
}

void GameViewController::onDestroy()
{
    // With the handler gone, a late finishGame no longer reaches the owner.
    _gameFinishedEvent.remove();
    _gamesUnlockViewController->destroy();
    ViewController::onDestroy();
}

} // namespace lunko
