/*
 * Turns the end of a mixer channel into one-time events.
 */
#include "library/media/PlayingSound.h"

#include "runtime/sound/Mixer.h"

namespace lunko {

PlayingSound::PlayingSound(Ref<SoundChannel> channel) : _channel(std::move(channel))
{
    _channel->completed.add({this, [this] { _completeEvent.invoke(); }});
}

void PlayingSound::stop()
{
    // The channel is taken out first, so a repeated or nested `stop` finds null and raises
    // nothing.
    if (const Ref<SoundChannel> channel = std::exchange(_channel, nullptr)) {
        channel->stop();
        _stoppedEvent.invoke();
    }
}

} // namespace lunko
