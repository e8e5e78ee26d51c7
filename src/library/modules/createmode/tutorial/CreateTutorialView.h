/*
 * Declares the tutorial's view, which joins a splash with an intro animation, a skip button, and
 * spoken lines. A caller starts the loading, waits for the ready event, plays the intro, and then
 * asks for one line after another. Since the lines share one player, asking for the next line is
 * enough to silence the last.
 */
#pragma once

#include "library/animations/AnimationController.h"
#include "library/dependencies/views/View.h"
#include "library/media/TimedSoundPlayer.h"
#include "library/modules/createmode/tutorial/ICreateTutorialAssets.h"
#include "library/sharedUI/SkipDragonButton.h"

namespace lunko {

/// The tutorial's splash, its skip button, and its voice. Each narration ends the one before.
class ICreateTutorialView : public virtual IView {
public:
    /// `viewReadyEvent` follows. Every narration plays on that player.
    virtual void startLoadingView(Ref<ISoundPlayer> soundPlayer) = 0;
    // Needs the splash, so it may be called only after `viewReadyEvent`.
    virtual void playTutorialIntro() = 0;
    // Fires once the splash has been taken off the view.
    virtual SingleEvent<>& tutorialIntroAnimationCompleteEvent() = 0;
    virtual SingleEvent<>& viewReadyEvent() = 0;

    /// These three repeat, at growing intervals.
    virtual void playTutorialMainFigureSound() = 0;
    virtual void playPlaceTutorialSecondFigure() = 0;
    virtual void playTutorialMainFigureMovedOnSpot() = 0;
    // The button enters with the intro and remains after it.
    virtual SingleEvent<>& skipButtonClickedEvent() = 0;

    /// A narration that is stopped does not complete.
    virtual void playRememberToRecordYourVoice(Handler<> onComplete) = 0;
    virtual void playGreatSound(Handler<> onComplete) = 0;
    // Gives no notice when it ends.
    virtual void playFantasticSound() = 0;

    /// Falls silent, and releases the splash.
    virtual void destroyTemporaryResources() = 0;
    // Ends a repeating prompt as well as a narration. The handler of a stopped narration is not
    // called, so whatever was to follow it does not happen.
    virtual void stopPlayers() = 0;
};

class CreateTutorialView final : public View, public ICreateTutorialView {
public:
    /// A prompt's first wait.
    static constexpr Milliseconds REPEAT_DURATION = 5000;

    // Both are registered as resources to destroy, so they end with the view.
    CreateTutorialView(Ref<ICreateTutorialAssets> assets, Ref<ISkipDragonButton> skipButton);

    void startLoadingView(Ref<ISoundPlayer> soundPlayer) override;
    void playTutorialIntro() override;
    void playTutorialMainFigureSound() override { prompt(_assets->getPlaceTutorialMainFigureSound()); }
    void playPlaceTutorialSecondFigure() override { prompt(_assets->getPlaceTutorialSecondFigureSound()); }
    void playTutorialMainFigureMovedOnSpot() override { prompt(_assets->getTutorialMainFigureSpotSound()); }
    void playRememberToRecordYourVoice(Handler<> onComplete) override;
    void playGreatSound(Handler<> onComplete) override { say(_assets->getGreatSound(), std::move(onComplete)); }
    void playFantasticSound() override { say(_assets->getFantasticSound()); }
    void destroyTemporaryResources() override;
    void stopPlayers() override;

    SingleEvent<>& tutorialIntroAnimationCompleteEvent() override { return _tutorialIntroAnimationCompleteEvent; }
    SingleEvent<>& viewReadyEvent() override { return _viewReadyEvent; }
    SingleEvent<>& skipButtonClickedEvent() override { return _skipButtonClickedEvent; }

private:
    void onDestroy() override;
    void buildSplash();
    // Repeats the sound until another line or stopPlayers ends it.
    void prompt(Ref<Sound> sound);
    // Says the sound once, then calls the handler.
    void say(Ref<Sound> sound, Handler<> onComplete = {});

    Ref<ICreateTutorialAssets> _assets;
    Ref<ISkipDragonButton> _skipButton;
    Ref<PooledArmature> _tutorialSplashArmature;
    Ref<AnimationController> _tutorialIntroAnimController;
    // Shared by the intro, the prompts and the narrations; null until startLoadingView.
    Ref<ISoundPlayer> _tutorialSoundPlayer;
    // Set from a prompt's start until stopPlayers.
    Ref<TimedSoundPlayer> _timedSoundPlayer;
    // Holds the splash and its animation controller, which can be released while the view itself
    // lives on.
    DestroyableList _temporaryDestroyableResourcesList;
    SingleEvent<> _viewReadyEvent;
    SingleEvent<> _tutorialIntroAnimationCompleteEvent;
    SingleEvent<> _skipButtonClickedEvent;
};

} // namespace lunko
