/*
 * Turns what happens on the board into commands for the story recorder during free recording. The
 * state goes from waiting to recording with the first accepted figure, and isRecording() then
 * guards the handlers until the camera menu starts closing. Finishing takes a detour: the button
 * records a FinishCommand, and the recorder's execution of it comes back to handleFinishCommand(),
 * which closes the menu.
 */
#include "library/modules/createmode/recordingUI/CreateRecordViewController.h"

namespace lunko {

CreateRecordViewController::CreateRecordViewController(Ref<ICreateCameraMenuViewController> cameraMenu,
                                                       Ref<ICreateRecordView> view,
                                                       Ref<IMicrophoneChecker> microphoneChecker,
                                                       Ref<IAnalyticsService> analyticsService)
    : RecordingController(std::move(view), std::move(cameraMenu), std::move(microphoneChecker)),
      _analyticsService(std::move(analyticsService))
{}

void CreateRecordViewController::startController(Ref<ICreatedStoryRecorder> storyRecorder,
                                                 Ref<ICreateThemes> createThemes)
{
    // Reset before the base start, which starts the menu and the microphone check and so may lead
    // to callbacks that read the state.
    _currentState = CreateRecordConstants::STATE_WAITING_TO_RECORD;
    RecordingController::startController(std::move(storyRecorder), std::move(createThemes));
}

void CreateRecordViewController::onCameraMenuReady()
{
    storyRecorder()->discardStory();
    controllerReadyEvent().invoke();
    presentModalViewController(cameraMenu());
}

void CreateRecordViewController::handleElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    // The state changes before the commands go out, so the same placement passes the check below
    // and is recorded as the first figure right after the start. Without a working microphone the
    // placement is dropped, and recording waits for the next one.
    if (_currentState == CreateRecordConstants::STATE_WAITING_TO_RECORD && isMicrophoneEnabled()) {
        _currentState = CreateRecordConstants::STATE_RECORDING;
        record<StartCommand>();
    }
    if (!isRecording())
        return;
    record<EnterFigureCommand>(figure, location);
    _analyticsService->addEvent("Create.Figure.Attached",
                                {{"figure", figure->alias()}, {"location", location->alias()}});
}

void CreateRecordViewController::handleElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (isRecording())
        record<ExitFigureCommand>(figure, location);
}

void CreateRecordViewController::handleElementDetachedAttached(const Ref<ToyFigure>& figure,
                                                               const Ref<ToyLocation>& location)
{
    // A move is recorded as a single enter at the new location, with no exit before it.
    if (isRecording())
        record<EnterFigureCommand>(figure, location);
}

void CreateRecordViewController::onFinishButton()
{
    if (isRecording())
        record<FinishCommand>();
}

void CreateRecordViewController::handleFinishCommand(const FinishCommand&)
{
    // closeCameraMenu() makes isRecording() false, so a second finish stops here and does not
    // close the menu twice.
    if (!isRecording())
        return;
    closeCameraMenu({this, [this] {
                         dismissModalViewController();
                         controllerDeactivatedEvent().invoke(_currentState);
                     }});
}

} // namespace lunko
