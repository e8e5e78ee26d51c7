#pragma once

#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/dependencies/controllers/ViewController.h"
#include "library/media/SoundMixer.h"
#include "library/modules/createmode/recordingUI/cameramenu/CreateCameraMenuView.h"

namespace lunko {

/// The camera's frame over the theme stage. It only reports what the child chooses: its owner changes the stage.
class ICreateCameraMenuViewController : public virtual IViewController {
public:
    /// A theme's bar was opened, even that of the theme on the stage.
    virtual SingleEvent<const std::string&>& themeEvent() = 0;
    virtual SingleEvent<const EffectButton&>& themeEffectEvent() = 0;

    /// The recording light comes on, and the clock runs from zero.
    virtual void startRecording() = 0;

    /// Loads the menu; nothing else works before `controllerReadyEvent`.
    virtual void startController() = 0;
    virtual SingleEvent<>& controllerReadyEvent() = 0;

    /// The finish button was released while enabled.
    virtual SingleEvent<>& recordingFinishedEvent() = 0;

    /// It looks and moves as before.
    virtual void disableFinishButton() = 0;
    virtual void stopRecording() = 0;
    virtual void enableFinishButton() = 0;
    virtual void blinkFinishButton() = 0;

    /// Plays the exit; `controllerStoppedEvent` follows.
    virtual void stopController() = 0;
    virtual SingleEvent<>& controllerStoppedEvent() = 0;
};

class CreateCameraMenuViewController final : public ViewController, public ICreateCameraMenuViewController {
public:
    CreateCameraMenuViewController(const Ref<ICreateCameraMenuView>& view, const Ref<ISoundMixer>& soundMixer,
                                   Ref<IAnalyticsService> analyticsService);

    void startController() override { _view->loadView(); }
    void stopController() override { _view->exitCameraMenu(); }
    void startRecording() override { _view->showRecordingUI(); }
    void stopRecording() override { _view->hideRecordingUI(); }
    void disableFinishButton() override { _view->disableFinishButton(); }
    void enableFinishButton() override { _view->enableFinishButton(); }
    void blinkFinishButton() override { _view->blinkFinishButton(); }

    SingleEvent<const std::string&>& themeEvent() override { return _themeEvent; }
    SingleEvent<const EffectButton&>& themeEffectEvent() override { return _themeEffectEvent; }
    SingleEvent<>& controllerReadyEvent() override { return _view->viewReadyEvent(); }
    SingleEvent<>& recordingFinishedEvent() override { return _view->finishButtonUpEvent(); }
    SingleEvent<>& controllerStoppedEvent() override { return _view->cameraExitedEvent(); }

private:
    void onDestroy() override;
    void onTheme(const std::string& themeName);
    void onThemeEffect(const EffectButton& button);

    Ref<ICreateCameraMenuView> _view;
    Ref<ISoundManager> _soundManager;
    Ref<IAnalyticsService> _analyticsService;
    SingleEvent<const std::string&> _themeEvent;
    SingleEvent<const EffectButton&> _themeEffectEvent;
};

} // namespace lunko
