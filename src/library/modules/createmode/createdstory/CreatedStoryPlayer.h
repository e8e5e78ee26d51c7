#pragma once

#include "library/media/SoundPlayer.h"
#include "library/media/recording/FileSound.h"
#include "library/modules/createmode/createdstory/CreatedStoryManager.h"
#include "library/util/EnterFrameTicker.h"

namespace lunko {

/// Replays a story once, from a StartCommand to the story's FinishCommand or to one that it is sent. It hands on at
/// most one command a frame, each when its time has passed since the one before; the voice runs by itself.
class ICreatedStoryPlayer : public virtual ICommandsExecuter {
public:
    /// Called for every FinishCommand.
    virtual void setEndStoryListener(Handler<> listener) = 0;

    /// Replays no further command. Despite its name it leaves the listener set.
    virtual void removeEndStoryListener() = 0;
};

class CreatedStoryPlayer final : public CreatedStoryManager, public ICreatedStoryPlayer {
public:
    /// It owns the sound player.
    CreatedStoryPlayer(ICommandsExecuter& executer, Ref<IClock> clock, Ref<ITicker> ticker,
                       Ref<ISoundPlayer> soundPlayer, CommandsQueue queue, Ref<FileSound> sound);

    void setEndStoryListener(Handler<> listener) override { _onEndStory = std::move(listener); }
    void removeEndStoryListener() override { stopTicking(); }

private:
    void onDestroy() override;
    void start(const Ref<StartCommand>& command);
    void finish(const Ref<FinishCommand>& command);
    void pause();
    void resume();
    void startTicking();
    void stopTicking() { _ticker->removeTickListener(this); }
    void onTick();
    void scheduleNextCommand(int time);

    Ref<ITicker> _ticker;
    Ref<ISoundPlayer> _soundPlayer;
    Ref<FileSound> _sound;
    int _lastTime = 0;
    std::optional<Milliseconds> _timeToNextCommand; ///< From `_lastTime`; none when no command is to come.
    Handler<> _onEndStory;
};

class ICreatedStoryPlayerProvider : public virtual Object {
public:
    virtual Ref<ICreatedStoryPlayer> create(ICommandsExecuter& executer, CommandsQueue queue, Ref<FileSound> sound,
                                            Ref<ISoundPlayer> soundPlayer) = 0;
};

class CreatedStoryPlayerProvider final : public ICreatedStoryPlayerProvider {
public:
    CreatedStoryPlayerProvider(Ref<IClock> clock, Ref<ITicker> ticker)
        : _clock(std::move(clock)), _ticker(std::move(ticker))
    {}

    Ref<ICreatedStoryPlayer> create(ICommandsExecuter& executer, CommandsQueue queue, Ref<FileSound> sound,
                                    Ref<ISoundPlayer> soundPlayer) override
    {
        return make<CreatedStoryPlayer>(executer, _clock, _ticker, std::move(soundPlayer), std::move(queue),
                                        std::move(sound));
    }

private:
    Ref<IClock> _clock;
    Ref<ITicker> _ticker;
};

} // namespace lunko
