/*
 * Replays a queue of commands against the clock. Starting and resuming attach a tick listener, and
 * each tick compares the time since `_lastTime` with the wait of the command at the head of the
 * queue. A due command goes through executeCommand(), so a FinishCommand from the queue ends the
 * replay just as one sent from outside does.
 */
#include "library/modules/createmode/createdstory/CreatedStoryPlayer.h"

#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {

namespace {
const auto LOGGER = LogManager::getLogger<CreatedStoryPlayer>();
}

CreatedStoryPlayer::CreatedStoryPlayer(ICommandsExecuter& executer, Ref<IClock> clock, Ref<ITicker> ticker,
                                       Ref<ISoundPlayer> soundPlayer, CommandsQueue queue, Ref<FileSound> sound)
    : CreatedStoryManager(executer, std::move(clock), std::move(queue)), _ticker(std::move(ticker)),
      _soundPlayer(std::move(soundPlayer)), _sound(std::move(sound))
{
    LOGGER.debug("StoryPlayer.ctor - {0}", commandsQueue());
    handle<StartCommand>([this](const auto& command) { start(command); });
    handle<PauseCommand>([this](const auto&) { pause(); });
    handle<ResumeCommand>([this](const auto&) { resume(); });
    handle<FinishCommand>([this](const auto& command) { finish(command); });
    handle<TimedCommand>([this](const auto& command) { handOn(command); });
}

void CreatedStoryPlayer::start(const Ref<StartCommand>& command)
{
    LOGGER.debug("Executing play command");
    handOn(command);
    scheduleNextCommand(now());
    startTicking();
    _soundPlayer->playSound(_sound);
}

void CreatedStoryPlayer::onTick()
{
    const int time = now();
    // With `_lastTime` 1000 and a wait of 250, a tick at 1240 returns and one at 1260 plays the
    // command.
    if (!_timeToNextCommand || time - _lastTime < *_timeToNextCommand)
        return;

    const Ref<ICommand> command = commandsQueue().dequeue();
    LOGGER.debug("StoryPlayer::onTick - Playing Next Command: {0}", command);
    // Must come before the command runs: finish() clears the wait and pause() shortens it, and
    // scheduling afterwards would overwrite that.
    scheduleNextCommand(time);
    executeCommand(command);
}

void CreatedStoryPlayer::scheduleNextCommand(int time)
{
    // An empty queue gives null here, the cast keeps it null, and the wait becomes none.
    const auto next = std::dynamic_pointer_cast<TimedCommand>(commandsQueue().peek());
    _lastTime = time;
    _timeToNextCommand = next ? std::optional<Milliseconds>(next->deltaTime()) : std::nullopt;
}

void CreatedStoryPlayer::finish(const Ref<FinishCommand>& command)
{
    LOGGER.debug("Story played executing FinishCommand");
    _soundPlayer->stop();
    _timeToNextCommand.reset();
    stopTicking();
    handOn(command);
    _onEndStory();
}

void CreatedStoryPlayer::pause()
{
    LOGGER.debug("Executing pause command");
    // Keeps only what is left: 200 ms into a wait of 500 leaves 300, which resume() counts from
    // its own `_lastTime`.
    if (_timeToNextCommand)
        *_timeToNextCommand -= now() - _lastTime;
    stopTicking();
}

void CreatedStoryPlayer::resume()
{
    LOGGER.debug("Executing resume command");
    _lastTime = now();
    startTicking();
}

void CreatedStoryPlayer::startTicking()
{
    // Removed first, so that a repeated start or resume does not add the listener twice.
    stopTicking();
    _ticker->addTickListener({this, &CreatedStoryPlayer::onTick});
}

void CreatedStoryPlayer::onDestroy()
{
    _sound.reset();
    _onEndStory = nullptr;
    if (!_soundPlayer->isDestroyed())
        _soundPlayer->destroy();
}

} // namespace lunko
