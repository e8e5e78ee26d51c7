#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/DragonButton.h"
#include "library/dependencies/video/AndroidVideoPlayer.h"
#include "library/modules/storiesmode/story/ChoiceMarks.h"
#include "library/modules/storiesmode/story/IStoryAssets.h"
#include "library/sharedUI/SkipButton.h"

namespace lunko {

/// Shows a running story: a clip over black, or a choice over the dimmed town. All but `setVideoEndedEvent` and the
/// sound players wait for `assetsReadyEvent`.
class IStoryView : public virtual IView {
public:
    /// Called when a clip has reached its end; never for one that was stopped.
    virtual void setVideoEndedEvent(Handler<> handler) = 0;
    virtual void removeVideoEndedEvent() = 0;
    /// The clip's sounds start with its picture.
    virtual void playVideo(const std::string& storyName, const std::string& videoName, bool audioDisabled) = 0;
    virtual SingleEvent<>& skipButtonEvent() = 0;
    /// With its sounds and its skip button.
    virtual void hideAndStopVideo() = 0;

    /// An armature that is missing is reported as an uncaught error, and the rest is still shown.
    virtual void showOptions(const std::string& storyName, const std::string& audioName,
                             const std::vector<Ref<OptionNode>>& options) = 0;
    virtual void showStoryFinished() = 0;
    virtual SingleEvent<>& assetsReadyEvent() = 0;

    /// The button with which the child leaves a story.
    virtual void enterStoriesButton() = 0;
    virtual void exitStoriesButton() = 0;
    virtual SingleEvent<>& storiesButtonUpEvent() = 0;

    virtual void setNarrationSoundPlayer(Ref<ISoundPlayer> soundPlayer) = 0;
    virtual void setFxSoundPlayer(Ref<ISoundPlayer> soundPlayer) = 0;
};

class StoryView final : public View, public IStoryView {
public:
    StoryView(Ref<IAndroidVideoPlayer> videoPlayer, Ref<IStoryAssets> assets, Ref<CoordinateSystem> coordinateSystem,
              Ref<IBoardSet> boardSet, Ref<ButtonsFactory> buttonsFactory);

    void setVideoEndedEvent(Handler<> handler) override { _videoEndedHandler = std::move(handler); }
    void removeVideoEndedEvent() override { _videoEndedHandler = nullptr; }
    void playVideo(const std::string& storyName, const std::string& videoName, bool audioDisabled) override;
    SingleEvent<>& skipButtonEvent() override { return _skipButtonEvent; }
    void hideAndStopVideo() override;

    void showOptions(const std::string& storyName, const std::string& audioName,
                     const std::vector<Ref<OptionNode>>& options) override;
    void showStoryFinished() override;
    SingleEvent<>& assetsReadyEvent() override { return _assetsReadyEvent; }

    void enterStoriesButton() override { _storiesButtonEntry->playAnimationSequence(); }
    void exitStoriesButton() override { _storiesButtonExit->play("exit"); }
    SingleEvent<>& storiesButtonUpEvent() override { return _storiesButtonUpEvent; }

    void setNarrationSoundPlayer(Ref<ISoundPlayer> soundPlayer) override { _narrationPlayer = std::move(soundPlayer); }
    void setFxSoundPlayer(Ref<ISoundPlayer> soundPlayer) override { _fxPlayer = std::move(soundPlayer); }

private:
    struct Clip {
        std::string storyName;
        std::string videoName;
        bool audioDisabled = false;
        bool hasStarted = false;
    };

    void onDestroy() override;
    void onAssetsReady();
    void addStoriesButton();
    void onVideoStarted();
    void onVideoCompleted();
    void addSkipButton();
    void removeSkipButton();

    Ref<IAndroidVideoPlayer> _videoPlayer;
    Ref<IStoryAssets> _assets;
    Ref<CoordinateSystem> _coordinateSystem;
    Ref<IBoardSet> _boardSet;
    Ref<ButtonsFactory> _buttonsFactory;
    Ref<ISoundPlayer> _narrationPlayer;
    Ref<ISoundPlayer> _fxPlayer;

    Ref<DisplayObject> _darkOverlay;
    Ref<DisplayObject> _videoSurround;
    Ref<ChoiceMarks> _choiceMarks;
    Ref<SkipButton> _skipButton;
    Ref<DragonButton> _storiesButton;
    Ref<AnimationSequenceController> _storiesButtonEntry;
    Ref<AnimationController> _storiesButtonExit;
    std::optional<Clip> _clip; ///< From `playVideo` until the video is stopped.

    Handler<> _videoEndedHandler;
    SingleEvent<> _skipButtonEvent;
    SingleEvent<> _storiesButtonUpEvent;
    SingleEvent<> _assetsReadyEvent;
};

} // namespace lunko
