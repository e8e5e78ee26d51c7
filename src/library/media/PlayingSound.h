#pragma once

#include "library/events/OneTimeEvent.h"
#include "runtime/core/Object.h"

namespace lunko {

class SoundChannel;

class IPlayingSound : public virtual Object {
public:
    /// The last repetition has reached its end. Never for a sound that was stopped.
    virtual OneTimeEvent<>& completeEvent() = 0;
    /// The first `stop`, even of a sound that has completed.
    virtual OneTimeEvent<>& stoppedEvent() = 0;
    virtual void stop() = 0;
};

class PlayingSound final : public IPlayingSound {
public:
    explicit PlayingSound(Ref<SoundChannel> channel);

    OneTimeEvent<>& completeEvent() override { return _completeEvent; }
    OneTimeEvent<>& stoppedEvent() override { return _stoppedEvent; }
    void stop() override;

private:
    Ref<SoundChannel> _channel; ///< None once stopped.
    OneTimeEvent<> _completeEvent;
    OneTimeEvent<> _stoppedEvent;
};

} // namespace lunko
