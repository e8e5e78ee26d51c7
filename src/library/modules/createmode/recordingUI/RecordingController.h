#pragma once

#include "library/media/recording/MicrophoneChecker.h"
#include "library/modules/createmode/CreateModeController.h"
#include "library/modules/createmode/recordingUI/cameramenu/CreateCameraMenuViewController.h"

namespace lunko {

/// What the record screen and the tutorial's recording share: the stage on the full screen, a camera menu whose choices
/// go to the recorder, and a check of the microphone.
class RecordingController : public CreateModeController {
public:
    void startController(Ref<ICreatedStoryRecorder> storyRecorder, Ref<ICreateThemes> createThemes) override;
    bool handleAttachAndDetachEnabled() const override { return true; }

protected:
    /// It owns the menu and the checker.
    RecordingController(Ref<IView> view, Ref<ICreateCameraMenuViewController> cameraMenu,
                        Ref<IMicrophoneChecker> microphoneChecker);

    virtual void onCameraMenuReady() = 0;
    virtual void onFinishButton() = 0;

    /// Sends a new command to the recorder, unless the camera menu is closing.
    template <class Command>
    void record(const auto&... arguments)
    {
        if (!_isClosing)
            storyRecorder()->executeCommand(make<Command>(arguments...));
    }

    /// Empties the stage and sends the menu away. The story is over: nothing more reaches the recorder.
    void closeCameraMenu(Handler<> onClosed);
    bool isClosing() const { return _isClosing; }

    const Ref<ICreateCameraMenuViewController>& cameraMenu() const { return _cameraMenuViewController; }

    /// The last verdict, which may be that of an earlier start.
    bool isMicrophoneEnabled() const { return _isMicrophoneEnabled; }

private:
    void onMicrophoneChecked(bool isEnabled);

    Ref<ICreateCameraMenuViewController> _cameraMenuViewController;
    Ref<IMicrophoneChecker> _microphoneChecker;
    bool _isMicrophoneEnabled = false;
    bool _isClosing = false;
};

} // namespace lunko
