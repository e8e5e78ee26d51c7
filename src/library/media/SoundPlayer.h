#pragma once

#include "library/media/PlayingSound.h"
#include "runtime/core/Units.h"
#include "runtime/sound/Sound.h"

namespace lunko {

/// Plays one sound at a time. Playing on a destroyed player throws, and so does destroying it twice.
class ISoundPlayer : public virtual Object {
public:
    static constexpr int ENDLESS = 0;

    /// Stops what it was playing.
    virtual Ref<IPlayingSound> playSound(Ref<Sound> sound, Milliseconds startTime = 0, int loops = 1) = 0;
    virtual void stop() = 0;
    /// From 0 to 1, for the sounds that it starts from now on.
    virtual void setVolume(double volume) = 0;

    /// Plays the sound once, then calls the handler, unless the sound is stopped or replaced first.
    void playSoundThen(Ref<Sound> sound, Handler<> onComplete)
    {
        playSound(std::move(sound))->completeEvent().setOneTime(std::move(onComplete));
    }
};

class SoundPlayer final : public ISoundPlayer {
public:
    explicit SoundPlayer(Handler<ISoundPlayer*> destroyedFunc) : _destroyedFunc(std::move(destroyedFunc)) {}

    Ref<IPlayingSound> playSound(Ref<Sound> sound, Milliseconds startTime = 0, int loops = 1) override;
    void stop() override;
    void setVolume(double volume) override { _volume = volume; }

private:
    void onDestroy() override;
    void onDestroyAgain() override;

    Handler<ISoundPlayer*> _destroyedFunc;
    Ref<IPlayingSound> _current;
    double _volume = 1;
};

} // namespace lunko
