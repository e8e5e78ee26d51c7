/*
 * Plays sounds through the runtime's mixer, keeping the latest one in `_current` so that it can be
 * stopped before the next or on destruction.
 */
#include "library/media/SoundPlayer.h"

#include "library/util/Ensure.h"
#include "runtime/Runtime.h"
#include "runtime/sound/Mixer.h"

#include <limits>

namespace lunko {

Ref<IPlayingSound> SoundPlayer::playSound(Ref<Sound> sound, Milliseconds startTime, int loops)
{
    Ensure::isTrue(!isDestroyed(), "Tried to play with a destroyed sound player");
    stop();
    // The mixer takes a number of plays, so `ENDLESS`, which is 0, becomes the largest int; 1
    // stays 1.
    const int playCount = loops == ENDLESS ? std::numeric_limits<int>::max() : loops;
    return _current = make<PlayingSound>(runtime().mixer().play(std::move(sound), startTime, playCount, _volume));
}

void SoundPlayer::stop()
{
    // `_current` is kept after stopping; stopping it again does nothing.
    if (_current)
        _current->stop();
}

void SoundPlayer::onDestroy()
{
    stop();
    _destroyedFunc(this);
}

void SoundPlayer::onDestroyAgain()
{
    Ensure::isTrue(false, "Tried to destroyed an already destroyed sound player");
}

} // namespace lunko
