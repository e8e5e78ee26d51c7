#pragma once

#include "library/media/SoundPlayer.h"
#include "runtime/core/Timer.h"

#include <vector>

namespace lunko {

/// Reminds a child who has not reacted: it plays its sounds in turn, in an order drawn once, and waits twice as long
/// after each.
class TimedSoundPlayer final : public virtual Object {
public:
    /// Without a sound player nothing plays. `playCount` limits the reminders over its whole life; 0 is no limit.
    TimedSoundPlayer(Ref<ISoundPlayer> soundPlayer, const std::vector<Ref<Sound>>& sounds, Milliseconds initialDelay,
                     int playCount = 0);

    /// Plays the next sound now, and begins to wait when it has ended.
    void start();
    /// Also stops whatever else the sound player is playing. The delay stays as it has grown.
    void stop();
    /// Plays nothing now; the next sound comes after the initial delay.
    void restart();
    /// Makes `start` wait before its first sound.
    void delayFirstSound() { _isFirstSoundDelayed = true; }

private:
    void onDestroy() override { stop(); }
    void onTick();
    /// None when there is nothing to play, or nothing to play it on.
    Ref<IPlayingSound> playNext();

    Ref<ISoundPlayer> _soundPlayer;
    std::vector<Ref<Sound>> _sounds;
    std::size_t _playedCount = 0;
    Milliseconds _initialDelay;
    Timer _timer;
    bool _isFirstSoundDelayed = false;
};

class TimedSoundPlayerFactory {
public:
    static Ref<TimedSoundPlayer> singleSound(Ref<ISoundPlayer> soundPlayer, Ref<Sound> sound, Milliseconds initialDelay,
                                             int playCount = 0);
};

} // namespace lunko
