/*
 * Declares the menu's sounds, the interface its controller drives and the view that implements it.
 * The controller passes in a sound manager first, then asks for the enter animation and, at a
 * press of the board's button, for the exit. Progress comes back through two one-time events, one
 * for the end of the entrance and one for when a press may be taken.
 */
#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/views/View.h"
#include "library/media/SoundManager.h"
#include "library/media/TimedSoundPlayer.h"
#include "library/modules/assets/IAssets.h"

namespace lunko {

class IMainMenuAssets : public virtual IAssets {
public:
    virtual Ref<Sound> menuEnterSound() = 0;
    virtual Ref<Sound> menuExitSound() = 0;
    virtual Ref<Sound> narrationPleasePressButton() = 0;
    virtual Ref<Sound> narrationButtonOnYourBoard() = 0;
};

class IMainMenuView : public virtual IView {
public:
    // The controller calls this from its constructor, so it comes before either animation is asked
    // for.
    virtual void initPlayers(ISoundManager& soundManager) = 0;
    /// As soon as it has loaded.
    virtual void playMenuEnterAnimation() = 0;
    // The controller hides the toolbar and reports the menu finished inside onComplete, so an
    // implementation that never calls it leaves the app waiting in the menu.
    virtual void playMenuExitAnimation(Handler<> onComplete) = 0;

    virtual OneTimeEvent<>& mainMenuEnterCompleteEvent() = 0;
    /// The menu has come to rest, and asks for the board's button.
    virtual OneTimeEvent<>& mainMenuToolbarAnimationCompleteEvent() = 0;
};

class MainMenuView final : public View, public IMainMenuView {
public:
    explicit MainMenuView(Ref<IMainMenuAssets> assets);

    void initPlayers(ISoundManager& soundManager) override;
    void playMenuEnterAnimation() override;
    void playMenuExitAnimation(Handler<> onComplete) override;
    OneTimeEvent<>& mainMenuEnterCompleteEvent() override { return _enterCompleteEvent; }
    OneTimeEvent<>& mainMenuToolbarAnimationCompleteEvent() override { return _toolbarAnimationCompleteEvent; }

private:
    void onAssetsReady();
    void onEnterComplete();
    void onToolbarSequenceComplete();
    void onScreenToolbarButtonDown();

    Ref<IMainMenuAssets> _assets;
    Ref<ISoundPlayer> _fxSoundPlayer;
    Ref<ISoundPlayer> _narrationSoundPlayer;
    Ref<AnimationController> _animations;
    Ref<AnimationSequenceController> _toolbarSequence;
    Ref<TimedSoundPlayer> _timedSoundPlayer;
    OneTimeEvent<> _enterCompleteEvent;
    OneTimeEvent<> _toolbarAnimationCompleteEvent;
    bool _entersWhenReady = false;
};

} // namespace lunko
