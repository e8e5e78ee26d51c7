/*
 * Declares the Video Room's stage as its controller sees it, the assets it needs, and the view
 * that implements it. The controller hands over a sound manager, waits for the assets-ready event,
 * and then adds its button listeners and starts the stage. From there commands go down as method
 * calls, while progress comes back through completion handlers and through the enter and exit
 * events used by the figure selection logic. The player's visibility is tracked apart from the
 * animations, and the controller reads it to decide whether the buttons act.
 */
#pragma once

#include "library/dependencies/views/View.h"
#include "library/figurelocationselection/FigureLocationSelectionLogic.h"
#include "library/modules/assets/IAssets.h"
#include "runtime/core/Signal.h"

namespace lunko {

class AnimationController;
class AnimationSequenceController;
class CoordinateSystem;
class DragonButton;
class IBoardSet;
class IPlayingSound;
class ISoundManager;
class Sound;
class YoutubePlayer;

// Adds the room's sounds to the base's loading. Each sound is fetched once, when the view builds
// its animations, except the place sound, which is fetched when it is to be played.
class IYouTubeModeAssets : public virtual IAssets {
public:
    virtual Ref<Sound> getEnterSound() = 0;
    virtual Ref<Sound> getExitSound() = 0;
    virtual Ref<Sound> getFigureEnterSound() = 0;
    virtual Ref<Sound> getFigureExitSound() = 0;
    virtual Ref<Sound> getPlaceSound() = 0;
};

// The type is a view of a string constant, so a copy of the event may outlive the place that
// raised it.
struct YouTubeViewEvent {
    static constexpr std::string_view VIDEO_ENDED = "VIDEO_ENDED";

    std::string_view type = VIDEO_ENDED;
};

/// The Video Room's stage: a screen with the player's window over it, two buttons, and the figure who watches.
class IYouTubeModeView : public virtual IView, public virtual IFigureLocationSelectionLogicView {
public:
    virtual SingleEvent<>& assetsReadyEvent() = 0;
    // Makes the figure with this alias the visible one and ends the spoken prompt if there is one.
    // The end of the walk is told by the enter event, not by a handler.
    virtual void playFigureEnterAnimations(std::string_view figureAlias) = 0;
    /// Hides the player first.
    virtual void playFigureExitAnimations() = 0;
    // The handler runs when the entry gives way to the idle loop. The spoken prompt, if there is
    // one, has just started by then.
    virtual void playStageAnimations(Handler<> onComplete) = 0;
    /// These two do nothing before the assets are ready.
    virtual void addNextButtonListener(Handler<> handler) = 0;
    virtual void addPreviousButtonListener(Handler<> handler) = 0;
    /// The video site's player does not tell of a video's end, so nothing raises the event.
    virtual void addVideoEndedListener(Handler<const YouTubeViewEvent&> handler) = 0;
    // Takes a bare video id, not an address. It does not show the player; playerShow does that.
    virtual void playVideo(const std::string& videoId) = 0;
    virtual void playerStop() = 0;
    virtual void playerShow() = 0;
    // Tells of the last show or hide asked of this view. It says nothing of whether a video is
    // playing.
    virtual bool isPlayerShown() const = 0;
    // Plays the stage's connection-error animation and leaves the player as it is.
    virtual void errorConnection() = 0;
    /// Completes at once when there is no stage on show.
    virtual void playExitAnimation(Handler<> onComplete) = 0;
    /// Before the assets are ready.
    virtual void setSoundManager(Ref<ISoundManager> soundManager) = 0;
};

class YouTubeModeView final : public View, public IYouTubeModeView {
public:
    YouTubeModeView(Ref<CoordinateSystem> coordinateSystem, Ref<IYouTubeModeAssets> assets, Ref<IBoardSet> boardSet);

    SingleEvent<>& assetsReadyEvent() override { return _assetsReadyEvent; }
    SingleEvent<>& enterAnimationsCompleteEvent() override { return _enterAnimationsCompleteEvent; }
    SingleEvent<>& exitAnimationsCompleteEvent() override { return _exitAnimationsCompleteEvent; }

    void playFigureEnterAnimations(std::string_view figureAlias) override;
    void playFigureExitAnimations() override;
    void playStageAnimations(Handler<> onComplete) override;
    void addNextButtonListener(Handler<> handler) override;
    void addPreviousButtonListener(Handler<> handler) override;
    void addVideoEndedListener(Handler<const YouTubeViewEvent&> handler) override;
    void playVideo(const std::string& videoId) override;
    void playerStop() override;
    void playerShow() override;
    bool isPlayerShown() const override { return _isPlayerShown; }
    void errorConnection() override;
    void playExitAnimation(Handler<> onComplete) override;
    void setSoundManager(Ref<ISoundManager> soundManager) override { _soundManager = std::move(soundManager); }

private:
    // Makes the player, so the calls that reach it are valid only after this has run.
    void init() override;
    void onAssetsReady();
    Ref<AnimationSequenceController> makeSequence(const char* animation, Ref<Sound> sound, const char* loop);
    void listenTo(const Ref<DragonButton>& button, Handler<> handler);
    void showFigure(std::string_view figureAlias);
    void playerHide();

    Ref<CoordinateSystem> _coordinateSystem;
    Ref<IYouTubeModeAssets> _assets;
    Ref<IBoardSet> _boardSet;
    Ref<ISoundManager> _soundManager;
    // Null until init.
    Ref<YoutubePlayer> _player;
    bool _isPlayerShown = false;

    // The members from here to _stageAnimations are null until the assets are ready.
    Ref<PooledArmature> _stage;
    Ref<DragonButton> _nextButton;
    Ref<DragonButton> _previousButton;
    Ref<AnimationSequenceController> _stageEntry;
    Ref<AnimationSequenceController> _figureExit;
    Ref<AnimationSequenceController> _figureEntry;
    Ref<AnimationController> _stageAnimations;
    // Set as the stage's entry begins, not as it ends, so leaving in mid-entry still plays the
    // exit.
    bool _isStageOnShow = false;
    // True from the end of a figure's entry to the end of its exit, and so still false during the
    // walk in.
    bool _isFigureOnStage = false;
    // The spoken prompt, held until a figure enters; null before it starts and after it is taken.
    Ref<IPlayingSound> _narration;

    SingleEvent<> _assetsReadyEvent;
    SingleEvent<> _enterAnimationsCompleteEvent;
    SingleEvent<> _exitAnimationsCompleteEvent;
    Signal<const YouTubeViewEvent&> _videoEnded;
};

} // namespace lunko
