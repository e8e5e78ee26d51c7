#pragma once

#include "library/modules/createmode/recordingUI/RecordingController.h"

namespace lunko {

class CreateRecordConstants {
public:
    static constexpr std::string_view STATE_WAITING_TO_RECORD = "StateWaitingToRecord";
    static constexpr std::string_view STATE_RECORDING = "StateRecording";
};

class ICreateRecordView : public virtual IView {};

/// It only holds the camera menu.
class CreateRecordView final : public View, public ICreateRecordView {};

/// Free recording. It begins with the first figure that is placed once the microphone is known to work, and ends with
/// the finish button. The controller must be its recorder's executer.
class ICreateRecordViewController : public virtual ICreateModeController {};

class CreateRecordViewController final : public RecordingController, public ICreateRecordViewController {
public:
    CreateRecordViewController(Ref<ICreateCameraMenuViewController> cameraMenu, Ref<ICreateRecordView> view,
                               Ref<IMicrophoneChecker> microphoneChecker, Ref<IAnalyticsService> analyticsService);

    void startController(Ref<ICreatedStoryRecorder> storyRecorder, Ref<ICreateThemes> createThemes) override;
    void handleElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void handleElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void handleElementDetachedAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;

private:
    void onCameraMenuReady() override;
    void onFinishButton() override;
    void handleStartCommand(const StartCommand&) override { cameraMenu()->startRecording(); }
    void handleFinishCommand(const FinishCommand& command) override;
    bool isRecording() const { return _currentState == CreateRecordConstants::STATE_RECORDING && !isClosing(); }

    Ref<IAnalyticsService> _analyticsService;
    std::string _currentState;
};

} // namespace lunko
