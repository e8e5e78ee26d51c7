#pragma once

#include "library/dependencies/views/View.h"
#include "library/events/SingleEvent.h"
#include "runtime/sound/Sound.h"

#include <string>

namespace lunko {

class ButtonsFactory;
class CoordinateSystem;
class IAndroidVideoPlayer;
class IDownloadedFiles;
class ISoundManager;
class ISoundMixer;
class ISoundPlayer;
class SkipButton;

/// Plays one opening: a video on black, with its sounds and a skip button. One that is missing or fails waits for the
/// skip button.
class IGameOpeningVideoPlayer : public virtual Object {
public:
    /// The path is relative to the games directory. Either sound may be none; both start when the picture does.
    virtual void play(IView& view, const std::string& movieURL, Ref<Sound> narrationSound, Ref<Sound> fxSound) = 0;
    virtual SingleEvent<>& gameOpeningCompleteEvent() = 0;
    /// Stops the video and its sounds. Whatever that video still reports is ignored.
    virtual void stop() = 0;
    /// The video and its sounds go on until `stop`.
    virtual SingleEvent<>& videoSkippedEvent() = 0;
};

class GameOpeningVideoPlayer final : public IGameOpeningVideoPlayer {
public:
    GameOpeningVideoPlayer(const Ref<CoordinateSystem>& coordinateSystem, const Ref<ISoundMixer>& soundMixer,
                           Ref<IDownloadedFiles> downloadedFiles, Ref<IAndroidVideoPlayer> androidPlayer,
                           const Ref<ButtonsFactory>& buttonsFactory);

    void play(IView& view, const std::string& movieURL, Ref<Sound> narrationSound, Ref<Sound> fxSound) override;
    SingleEvent<>& gameOpeningCompleteEvent() override { return _gameOpeningCompleteEvent; }
    void stop() override;
    SingleEvent<>& videoSkippedEvent() override { return _videoSkippedEvent; }

private:
    enum class Video { None, Requested, Playing };

    void onDestroy() override;
    void onVideoStarted();
    void onVideoCompleted();
    void end(SingleEvent<>& outcome);

    Ref<IDownloadedFiles> _downloadedFiles;
    Ref<IAndroidVideoPlayer> _androidPlayer;
    Ref<SkipButton> _skipButton;
    Ref<DisplayObject> _darkOverlay;
    Ref<DisplayObject> _videoSurround;
    Ref<ISoundManager> _soundManager;
    Ref<ISoundPlayer> _fxPlayer;
    Ref<ISoundPlayer> _narrationPlayer;
    Ref<Sound> _narration;
    Ref<Sound> _fx;
    Video _video = Video::None;
    SingleEvent<> _gameOpeningCompleteEvent;
    SingleEvent<> _videoSkippedEvent;
};

} // namespace lunko
