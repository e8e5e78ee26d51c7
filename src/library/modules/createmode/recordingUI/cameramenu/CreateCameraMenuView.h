/*
 * Declares the camera menu as its controller sees it, and a base view that editions extend. The
 * controller sets a sound player, calls `loadView` and waits for `viewReadyEvent`; after that it
 * can switch the recording display and the finish button, and `exitCameraMenu` ends in
 * `cameraExitedEvent`. Theme and effect choices come up from the theme menus through this view's
 * own events.
 */
#pragma once

#include "library/dependencies/armatures/PooledArmature.h"
#include "library/dependencies/views/View.h"
#include "library/modules/createmode/command/Commands.h"
#include "library/modules/createmode/recordingUI/ThemeButtonsMenu.h"
#include "library/modules/createmode/recordingUI/TimerClock.h"
#include "library/modules/createmode/recordingUI/cameramenu/CreateCameraMenuAssets.h"

namespace lunko {

class ICreateCameraMenuView : public virtual IView, public virtual ICommandsExecuter {
public:
    // Must come before `loadView`, as the enter sequence takes the player when it is built.
    virtual void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) = 0;

    /// Builds the menu anew; `viewReadyEvent` follows, as it begins to come in.
    virtual void loadView() = 0;
    virtual SingleEvent<>& viewReadyEvent() = 0;
    // Sent when a theme's bar opens, not when it closes.
    virtual SingleEvent<const std::string&>& themeEvent() = 0;
    virtual SingleEvent<const EffectButton&>& themeEffectEvent() = 0;
    virtual void showRecordingUI() = 0;
    virtual SingleEvent<>& finishButtonUpEvent() = 0;
    // Releases of the button are no longer reported; the button itself is left as it is.
    virtual void disableFinishButton() = 0;
    virtual void hideRecordingUI() = 0;
    virtual void enableFinishButton() = 0;
    virtual void blinkFinishButton() = 0;

    /// Takes no more touches, leaves, and releases all that was built. Does nothing unless the menu is built.
    virtual void exitCameraMenu() = 0;
    // Comes after the exit animation, when the menu has been unloaded.
    virtual SingleEvent<>& cameraExitedEvent() = 0;
};

/// An edition overrides `onAssetsReady` to add its theme menus, call `initThemes` and say that the view is ready.
class CreateCameraMenuView : public View, public ICreateCameraMenuView {
public:
    static constexpr const char* RECORDING_FINISH_BUTTON_BONE = "finish_bt";

    explicit CreateCameraMenuView(Ref<ICreateCameraMenuAssets> assets);

    /// The menu shows nothing of the story.
    void executeCommand(const Ref<ICommand>&) override {}
    void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) override { _soundPlayer = std::move(soundPlayer); }
    void loadView() override;
    void showRecordingUI() override;
    void hideRecordingUI() override;
    void disableFinishButton() override { _finishButton->buttonUpEvent().remove(); }
    void enableFinishButton() override;
    void blinkFinishButton() override { _finishButton->blink(); }
    void exitCameraMenu() override;

    SingleEvent<>& viewReadyEvent() override { return _viewReadyEvent; }
    SingleEvent<const std::string&>& themeEvent() override { return _themeEvent; }
    SingleEvent<const EffectButton&>& themeEffectEvent() override { return _themeEffectEvent; }
    SingleEvent<>& finishButtonUpEvent() override { return _finishButtonUpEvent; }
    SingleEvent<>& cameraExitedEvent() override { return _cameraExitedEvent; }

protected:
    // The base adds the armature, clock and finish button and starts the enter sequence, but does
    // not send `viewReadyEvent`, so an override calls it first and sends the event last.
    virtual void onAssetsReady();
    void initThemes();
    const Ref<PooledArmature>& recordingUIArmature() const { return _recordingUIArmature; }
    std::vector<Ref<IThemeButtonsMenu>>& themesButtonMenusList() { return _themesButtonMenusList; }

    void onDestroy() override;

private:
    void buildClock();
    void onThemeButton(const std::string& themeName, bool isActive);
    void unload();

    Ref<ICreateCameraMenuAssets> _assets;
    Ref<ISoundPlayer> _soundPlayer;
    // Holds what one build made; `unload` destroys it, while `_assets` lives as long as the view.
    DestroyableList _temporaryResources;
    // Null unless a menu is built, which is how `exitCameraMenu` knows whether there is one.
    Ref<PooledArmature> _recordingUIArmature;
    Ref<DragonButton> _finishButton;
    Ref<TimerClock> _clock;
    std::vector<Ref<IThemeButtonsMenu>> _themesButtonMenusList;
    SingleEvent<> _viewReadyEvent;
    SingleEvent<const std::string&> _themeEvent;
    SingleEvent<const EffectButton&> _themeEffectEvent;
    SingleEvent<> _finishButtonUpEvent;
    SingleEvent<> _cameraExitedEvent;
};

} // namespace lunko
