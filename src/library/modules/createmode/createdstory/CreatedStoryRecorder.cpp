/*
 * Turns the commands it receives into a story timed by the gaps between them, while the sound
 * recorder takes the voice. What enters the queue passes through store(), which stamps it, and
 * finish() writes the queue through the persister. Pauses are measured in pause() and resume() and
 * taken off the next stamp.
 */
#include "library/modules/createmode/createdstory/CreatedStoryRecorder.h"

namespace lunko {

// The base is initialised before the member, so it copies the clock before `services` is moved
// from.
CreatedStoryRecorder::CreatedStoryRecorder(ICommandsExecuter& executer, RecorderServices services)
    : CreatedStoryManager(executer, services.clock), _services(std::move(services))
{
    handle<StartCommand>([this](const auto& command) { start(command); });
    handle<PauseCommand>([this](const auto&) { pause(); });
    handle<ResumeCommand>([this](const auto&) { resume(); });
    handle<FinishCommand>([this](const auto& command) { finish(command); });
    handle<ThemeCommand>([this](const auto& command) { changeTheme(command); });
    handle<ThemeAnimationCommand>([this](const auto& command) { switchEffect(command); });
    handle<TimedCommand>([this](const auto& command) {
        store(command);
        handOn(command);
    });
}

void CreatedStoryRecorder::start(const Ref<StartCommand>& command)
{
    _isRecording = true;
    _services.soundRecorder->startRecording(RECORD_FILE_NAME);
    // Set before anything is stored, since the first stamp counts from it.
    _lastKnownTime = now();
    if (_lastTheme)
        store(make<ThemeCommand>(*_lastTheme));
    storePlayingEffects();
    handOn(command);
}

void CreatedStoryRecorder::finish(const Ref<FinishCommand>& command)
{
    _isRecording = false;
    // Stored while `_pausedTime` is still set, so a story finished during a pause ends where the
    // pause began.
    store(command);
    _pausedTime.reset();
    _services.soundRecorder->stopRecording();
    handOn(command);
    // The executer gets the FinishCommand before this write, so the command does not tell it that
    // the file is ready.
    _services.persister->serializeCommandsQueue(commandsQueue());
}

void CreatedStoryRecorder::changeTheme(const Ref<ThemeCommand>& command)
{
    handOn(command);
    // The exchange yields the previous theme. Before the first theme that is none, which equals no
    // name, so the first counts as a change.
    const bool isSameTheme = std::exchange(_lastTheme, command->themeName()) == command->themeName();
    if (_isRecording)
        store(make<ThemeCommand>(command->themeName()));

    // The same theme keeps its effects on the stage, so a story that has yet to start must begin with them.
    if (_isRecording || !isSameTheme)
        resetAnimations();
}

void CreatedStoryRecorder::switchEffect(const Ref<ThemeAnimationCommand>& command)
{
    // Buttons 1 to 3 map to slots 0 to 2. Another index makes at() throw before the command is
    // handed on or stored.
    _currentAnimations.at(command->effectButtonIndex() - 1) = command->isAnimationPlaying();
    handOn(command);
    if (_isRecording)
        store(make<ThemeAnimationCommand>(command->effectButtonIndex(), command->isAnimationPlaying()));
}

void CreatedStoryRecorder::store(const Ref<TimedCommand>& command)
{
    // What is stored during a pause sits at the moment at which the pause began.
    const int time = _pausedTime.value_or(now());
    // Last command at 1000, pause from 3000 to 8000, next command at 9000: 9000 - 1000 - 5000
    // gives 3000, the time actually recorded. The exchange zeroes the total, so a pause is
    // subtracted once.
    command->setDeltaTime(time - _lastKnownTime - std::exchange(_pausedTimeToSubtract, 0));
    _lastKnownTime = time;
    commandsQueue().enqueue(command);
}

void CreatedStoryRecorder::storePlayingEffects()
{
    for (int index = 1; index <= ThemeAnimationCommand::EFFECT_COUNT; ++index)
        if (_currentAnimations[index - 1])
            store(make<ThemeAnimationCommand>(index, true));
}

void CreatedStoryRecorder::pause()
{
    // A second pause returns here and leaves the start of the first in place.
    if (!std::exchange(_isRecording, false))
        return;
    _services.soundRecorder->pauseRecording();
    _pausedTime = now();
}

void CreatedStoryRecorder::resume()
{
    if (!_pausedTime)
        return;
    _isRecording = true;
    _services.soundRecorder->resumeRecording();
    // Added up, because several pauses can pass before the next command is stored.
    _pausedTimeToSubtract += now() - *_pausedTime;
    _pausedTime.reset();
}

void CreatedStoryRecorder::discardStory()
{
    _services.soundRecorder->discardRecording();
    _lastKnownTime = 0;
    _pausedTime.reset();
    _pausedTimeToSubtract = 0;
}

Bytes CreatedStoryRecorder::getRecordSoundFile()
{
    const Ref<IFile> file = _services.fileManager->openForRead(RECORD_FILE_NAME);
    Bytes bytes;
    file->readBytes(bytes);
    file->close();
    return bytes;
}

void CreatedStoryRecorder::onDestroy()
{
    // Stopped first, because the voice cannot be discarded while it is being recorded.
    _services.soundRecorder->stopRecording();
    _services.soundRecorder->discardRecording();
}

} // namespace lunko
