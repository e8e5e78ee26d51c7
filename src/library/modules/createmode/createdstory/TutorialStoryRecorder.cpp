/*
 * Lets the tutorial's placements drive the base recorder. openSegment() resumes the recording,
 * restarts the timer and stores the placement as a plain EnterFigureCommand; when the timer runs
 * out, endSegment() pauses and hands on the notice kept for that segment.
 */
#include "library/modules/createmode/createdstory/TutorialStoryRecorder.h"

#include "library/modules/createmode/command/tutorial/TutorialCommands.h"

namespace lunko {

TutorialStoryRecorder::TutorialStoryRecorder(ICommandsExecuter& executer, RecorderServices services)
    : CreatedStoryRecorder(executer, std::move(services))
{
    handle<TimedCommand>([this](const auto& command) { store(command); });
    handle<PlaceTutorialMainFigureCommand>([this](const auto& command) {
        openSegment(*command, make<TutorialStopMainFigureRecordCommand>());
        storePlayingEffects();
    });
    handle<PlaceTutorialSecondFigureCommand>(
        [this](const auto& command) { openSegment(*command, make<TutorialStopSecondFigureRecordCommand>()); });
    handle<MoveTutorialMainFigureOnSpotCommand>(
        [this](const auto& command) { openSegment(*command, make<TutorialStopMoveFigureOnSpotRecordCommand>()); });
    handle<TutorialExitFigureCommand>([this](const auto& command) {
        // Stored during a pause, the exit takes the moment at which the pause began, and so falls
        // at the end of the segment before.
        if (!isRecording())
            store(make<ExitFigureCommand>(command->figure(), command->location()));
    });
}

void TutorialStoryRecorder::openSegment(const EnterFigureCommand& placement, Ref<ICommand> notice)
{
    resume();
    _notice = std::move(notice);
    _timer.restart();
    store(make<EnterFigureCommand>(placement.figure(), placement.location()));
}

void TutorialStoryRecorder::endSegment()
{
    // The recording may have finished before the timer ran out; then no notice is sent.
    if (!isRecording())
        return;
    pause();
    handOn(std::exchange(_notice, nullptr));
}

} // namespace lunko
