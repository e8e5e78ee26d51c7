/*
 * Wraps a sound player of its own so that music loops quietly until it is stopped or replaced.
 */
#pragma once

#include "library/media/SoundPlayer.h"

namespace lunko {

class IBackgroundMusicPlayer : public virtual Object {
public:
    /// From its beginning, endlessly, at half volume.
    virtual void playSound(Ref<Sound> sound) = 0;
    virtual void stop() = 0;
};

class BackgroundMusicPlayer final : public IBackgroundMusicPlayer {
public:
    explicit BackgroundMusicPlayer(Ref<ISoundPlayer> soundPlayer) : _soundPlayer(std::move(soundPlayer))
    {
        // Set before anything plays, because a sound player applies its volume only to sounds
        // started afterwards.
        _soundPlayer->setVolume(0.5);
    }

    void playSound(Ref<Sound> sound) override { _soundPlayer->playSound(std::move(sound), 0, ISoundPlayer::ENDLESS); }
    void stop() override { _soundPlayer->stop(); }

private:
    Ref<ISoundPlayer> _soundPlayer;
};

} // namespace lunko
