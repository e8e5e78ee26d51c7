/*
 * Declares the screen that is shown while a board is awaited. Its owner sets both sound players
 * and the viewReadyEvent handler, calls start, and from viewReadyEvent on may call the two show
 * methods, whose animations do not exist before. A timer inside brings up the failures unless
 * showConnectedAnimation stops it.
 */
#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/views/View.h"
#include "library/modules/toymanagement/ToyManagementAssets.h"
#include "library/settingsandservices/localization/LocalizedTextFieldFactory.h"
#include "runtime/core/Timer.h"

namespace lunko {

/// Invites the user to wake the board, and offers help when none has connected after a while.
class IToyManagementView : public virtual IView {
public:
    virtual SingleEvent<>& viewReadyEvent() = 0;
    /// No failure is shown from here on. Called again, it starts over and forgets the earlier handler.
    virtual void showConnectedAnimation(Handler<> onComplete) = 0;
    // Not before viewReadyEvent: it uses _waitingSequence, which is null until the assets are
    // ready.
    virtual void showTryingToConnectAnimation() = 0;
    // Due before the assets are ready, because the animations are given the player then.
    virtual void setSoundPlayer(Ref<ISoundPlayer> player) = 0;
    // Used at a touch of the board button, so it has to be set before one can come.
    virtual void setNarrationSoundPlayer(Ref<ISoundPlayer> player) = 0;
    virtual void start() = 0;
};

class ToyManagementView final : public View, public IToyManagementView {
public:
    static constexpr const char* TOY_MANAGEMENT_ARMATURE_NAME = "toy_management";
    static constexpr const char* BOARD_BUTTON_BONE_NAME = "button";
    static constexpr Milliseconds NO_CONNECTION_DELAY_IN_MS = 30000;
    // Counted from the first failure, not from the start.
    static constexpr Milliseconds NO_CONNECTION_SECOND_DELAY_IN_MS = 10000;

    ToyManagementView(Ref<IToyManagementAssets> assets, Ref<LocalizedTextFieldFactory> textFieldFactory);

    SingleEvent<>& viewReadyEvent() override { return _viewReadyEvent; }
    void showConnectedAnimation(Handler<> onComplete) override;
    void showTryingToConnectAnimation() override { _waitingSequence->playAnimationSequence(); }
    void setSoundPlayer(Ref<ISoundPlayer> player) override { _soundPlayer = std::move(player); }
    void setNarrationSoundPlayer(Ref<ISoundPlayer> player) override { _narrationSoundPlayer = std::move(player); }
    void start() override;

private:
    void onAssetsReady();
    void createAnimations(const Ref<IArmature>& armature);
    void createLabels(const Ref<IArmature>& armature);
    void showNextFailure();
    void onBoardButtonTouch(const TouchEvent& touch);

    Ref<IToyManagementAssets> _assets;
    Ref<LocalizedTextFieldFactory> _textFieldFactory;
    Ref<ISoundPlayer> _soundPlayer;
    Ref<ISoundPlayer> _narrationSoundPlayer;
    // Null, like _waitingSequence, until the assets are ready.
    Ref<AnimationController> _animations;
    Ref<AnimationSequenceController> _waitingSequence;
    Timer _noConnectionTimer;
    SingleEvent<> _viewReadyEvent;
};

} // namespace lunko
