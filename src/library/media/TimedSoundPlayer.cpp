/*
 * Plays shuffled sounds from a timer whose delay doubles at each tick. `start` and `restart` set
 * the timer going, and each tick goes through `playNext`, which advances the shared position in
 * the list.
 */
#include "library/media/TimedSoundPlayer.h"

#include "library/util/ArrayShuffler.h"

namespace lunko {

TimedSoundPlayer::TimedSoundPlayer(Ref<ISoundPlayer> soundPlayer, const std::vector<Ref<Sound>>& sounds,
                                   Milliseconds initialDelay, int playCount)
    : _soundPlayer(std::move(soundPlayer)), _sounds(ArrayShuffler::shuffleArray(sounds)), _initialDelay(initialDelay),
      _timer(initialDelay, playCount, {this, &TimedSoundPlayer::onTick})
{}

void TimedSoundPlayer::start()
{
    // Without the delay flag the timer waits for the first sound to complete. If that sound is
    // stopped early, or there is none, the timer does not start.
    if (_isFirstSoundDelayed)
        _timer.start();
    else if (const Ref<IPlayingSound> playing = playNext())
        playing->completeEvent().setOneTime({this, [this] { _timer.start(); }});
}

void TimedSoundPlayer::stop()
{
    if (_soundPlayer)
        _soundPlayer->stop();
    _timer.stop();
}

void TimedSoundPlayer::restart()
{
    // Undoes the doubling, but the position in the list carries on.
    _timer.setDelay(_initialDelay);
    _timer.start();
}

void TimedSoundPlayer::onTick()
{
    // With an initial delay of 10000 the waits are 10, 20 and then 40 seconds.
    _timer.setDelay(_timer.delay() * 2);
    playNext();
}

Ref<IPlayingSound> TimedSoundPlayer::playNext()
{
    if (isDestroyed() || !_soundPlayer || _soundPlayer->isDestroyed() || _sounds.empty())
        return nullptr;
    // With three sounds the indices run 0, 1, 2, 0; the empty list was ruled out above, so the
    // modulo is defined.
    return _soundPlayer->playSound(_sounds[_playedCount++ % _sounds.size()]);
}

Ref<TimedSoundPlayer> TimedSoundPlayerFactory::singleSound(Ref<ISoundPlayer> soundPlayer, Ref<Sound> sound,
                                                           Milliseconds initialDelay, int playCount)
{
    return make<TimedSoundPlayer>(std::move(soundPlayer), std::vector{std::move(sound)}, initialDelay, playCount);
}

} // namespace lunko
