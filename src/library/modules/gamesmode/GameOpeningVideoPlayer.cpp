/*
 * Shows an opening video with its sounds and a skip button, and ends it with either the completion
 * or the skip event. The state goes from None to Requested to Playing and back to None, and
 * reports from the video player that do not fit it are ignored. The skip button is made at
 * construction and destroyed when the opening ends, so one object serves one opening.
 */
#include "library/modules/gamesmode/GameOpeningVideoPlayer.h"

#include "library/media/SoundMixer.h"
#include "library/settingsandservices/download/DownloadedFiles.h"
#include "library/sharedUI/DarkOverlay.h"
#include "library/sharedUI/SkippableVideoWindow.h"
#include "library/sharedUI/VideoSurround.h"
#include "runtime/display/Image.h"

namespace lunko {

// The order of the fields matters here: the surround needs the skip button, and both sound players
// need the sound manager.
GameOpeningVideoPlayer::GameOpeningVideoPlayer(const Ref<CoordinateSystem>& coordinateSystem,
                                               const Ref<ISoundMixer>& soundMixer,
                                               Ref<IDownloadedFiles> downloadedFiles,
                                               Ref<IAndroidVideoPlayer> androidPlayer,
                                               const Ref<ButtonsFactory>& buttonsFactory)
    : _downloadedFiles(std::move(downloadedFiles)), _androidPlayer(std::move(androidPlayer)),
      _skipButton(buttonsFactory->createSkipButton()), _darkOverlay(make<DarkOverlay>()),
      _videoSurround(make<VideoSurround>(*_skipButton)), _soundManager(soundMixer->newSoundManager()),
      _fxPlayer(_soundManager->newSoundPlayer()), _narrationPlayer(_soundManager->newSoundPlayer())
{
    placeSkippableVideoWindow(_androidPlayer, coordinateSystem, _skipButton);
}

void GameOpeningVideoPlayer::play(IView& view, const std::string& movieURL, Ref<Sound> narrationSound,
                                  Ref<Sound> fxSound)
{
    _narration = std::move(narrationSound);
    _fx = std::move(fxSound);
    _androidPlayer->videoCompleted().set({this, &GameOpeningVideoPlayer::onVideoCompleted});
    _androidPlayer->videoStarted().set({this, &GameOpeningVideoPlayer::onVideoStarted});
    // Without a file the state stays None, so no sound starts and the skip button is what ends the
    // opening.
    if (const std::optional<std::string> file = _downloadedFiles->gameFile(movieURL)) {
        // Set before the call, so that a start reported from within it is accepted.
        _video = Video::Requested;
        _androidPlayer->playVideo(*file);
    }

    view.addChild(_darkOverlay);
    view.addChild(_videoSurround);
    _skipButton->addToScreen();
    _skipButton->clickEvent().setOneTime({this, [this] { end(_videoSkippedEvent); }});
}

void GameOpeningVideoPlayer::onVideoStarted()
{
    // A start reported after a skip or a stop finds None and stays silent; a repeated one finds
    // Playing and does not restart the sounds.
    if (_video != Video::Requested)
        return;
    _video = Video::Playing;
    if (_narration)
        _narrationPlayer->playSound(_narration);
    if (_fx)
        _fxPlayer->playSound(_fx);
}

void GameOpeningVideoPlayer::onVideoCompleted()
{
    // A completion without a start before it does not count, and the skip button stays.
    if (_video == Video::Playing)
        end(_gameOpeningCompleteEvent);
}

void GameOpeningVideoPlayer::end(SingleEvent<>& outcome)
{
    // Reset first, so that a completion arriving after a skip is dropped.
    _video = Video::None;
    _darkOverlay->removeFromParent();
    _videoSurround->removeFromParent();
    destroyAndReset(_skipButton);
    // Comes last, when the screen is already cleared, as a listener may call stop or destroy this
    // object.
    outcome.invoke();
}

void GameOpeningVideoPlayer::stop()
{
    _video = Video::None;
    if (_androidPlayer)
        _androidPlayer->stop();
    _narrationPlayer->stop();
    _fxPlayer->stop();
}

void GameOpeningVideoPlayer::onDestroy()
{
    // Stopping uses the video player and both sound players, so it precedes their release.
    stop();
    destroyAndReset(_skipButton);
    _androidPlayer.reset();
    _soundManager->destroy();
}

} // namespace lunko
