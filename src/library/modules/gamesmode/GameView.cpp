/*
 * Brings a game on screen through a chain of events: the level menu's assets load first, then the
 * game's own, then the opening video plays, and its end or a skip puts the menu on display and
 * starts the music. The loading steps and the opening set their handlers before they start the
 * work, so an answer inside the call is not lost. _isOpeningStopped cuts the video out of the
 * chain. The music player has to be set before the opening can end.
 */
#include "library/modules/gamesmode/GameView.h"

#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<GameView>();

} // namespace

GameView::GameView(Ref<IGameAssets> gameAssets, Ref<IGameOpeningVideoPlayer> gameOpeningVideoPlayer)
    : _gameAssets(addResourceToDestroy(std::move(gameAssets))), _openingPlayer(std::move(gameOpeningVideoPlayer))
{}

void GameView::beginLoad(Ref<IGamesUnlockView> unlockView)
{
    _unlockView = std::move(unlockView);
    _unlockView->viewReadyEvent().set({this, &GameView::onUnlockViewReady});
    LOGGER.debug("Start loading unlock screen assets");
    _unlockView->beginLoad();
}

void GameView::onUnlockViewReady()
{
    LOGGER.debug("Unlock screen assets ready, start loading game initial assets");
    _unlockView->viewReadyEvent().remove();
    _gameAssets->assetsReadyEvent().set({this, &GameView::onAssetsReady});
    _gameAssets->beginLoad();
}

void GameView::onAssetsReady()
{
    LOGGER.debug("Game initial assets finished loading, starting game opening video");
    // The view counts as ready even if the opening was stopped during loading; just the video is
    // left out.
    if (!_isOpeningStopped)
        startOpening();
    _viewReadyEvent.invoke();
}

void GameView::startOpening()
{
    _openingPlayer->gameOpeningCompleteEvent().set({this, &GameView::onOpeningEnded});
    _openingPlayer->videoSkippedEvent().set({this, &GameView::onOpeningEnded});
    const std::string movie = _gameAssets->openingMovieURL();
    LOGGER.debug("Paying video from URL: {0}", movie);
    _openingPlayer->play(*this, movie, _gameAssets->gameOpeningNarration(), _gameAssets->gameOpeningSoundFx());
}

void GameView::onOpeningEnded()
{
    LOGGER.debug("Game opening video complete");
    stopGameOpeningVideo();
    addChild(_unlockView);
    _unlockView->playEnterAnimation();
    // A listener may destroy the game here, which is why playBackGroundSound looks at isDestroyed
    // first.
    _gameOpeningCompleteEvent.invoke();
    playBackGroundSound();
}

void GameView::stopGameOpeningVideo()
{
    // The flag keeps a video that has not begun from starting in onAssetsReady. The handlers go
    // before stop(), so nothing it raises can lead back into onOpeningEnded.
    _isOpeningStopped = true;
    _openingPlayer->gameOpeningCompleteEvent().remove();
    _openingPlayer->videoSkippedEvent().remove();
    _openingPlayer->stop();
}

void GameView::playBackGroundSound()
{
    // The player is the application's: music that a destroyed game started would never be stopped.
    if (isDestroyed())
        return;
    LOGGER.debug("Starting background music");
    if (Ref<Sound> music = _gameAssets->getBackgroundSound())
        _musicPlayer->playSound(std::move(music));
}

void GameView::stopBackGroundSound()
{
    LOGGER.debug("Stopping background music");
    _musicPlayer->stop();
}

void GameView::removeUnlockView()
{
    LOGGER.debug("Removing unlock view and disposing it's assets");
    // Off the display first, so that the menu is not shown without its assets.
    _unlockView->removeFromParent();
    _unlockView->disposeAssets();
}

void GameView::prepareLevelView(int levelNumber)
{
    _gameAssets->levelAssetsSubsetReadyEvent().set({this, [this] { _levelReadyEvent.invoke(); }});
    _gameAssets->loadLevelAssetsSubset(toText(levelNumber));
}

void GameView::destroyLevel(int levelNumber)
{
    _gameAssets->destroyLevelAssetsSubset(toText(levelNumber));
}

void GameView::onDestroy()
{
    // _musicPlayer is empty until setBackgroundMusicPlayer is called. The opening player is
    // destroyed by hand, as the constructor registers only the assets.
    if (_musicPlayer)
        _musicPlayer->stop();
    _openingPlayer->destroy();
    View::onDestroy();
}

} // namespace lunko
