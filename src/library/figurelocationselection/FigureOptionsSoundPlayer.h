#pragma once

#include "library/media/TimedSoundPlayer.h"

namespace lunko {

struct FigureOptionsSounds {
    Ref<Sound> figureOptionsSound;    ///< Greets the figure.
    Ref<Sound> figureSpecificOptions; ///< Names the figure's own location.
};

/// Greets a figure at once, and then names its location at ever longer intervals.
class FigureOptionsSoundPlayer final : public virtual Object {
public:
    static constexpr Milliseconds INITIAL_DELAY = 10000;

    FigureOptionsSoundPlayer(const Ref<ISoundPlayer>& soundPlayer, const FigureOptionsSounds& sounds)
        : _reminder(TimedSoundPlayerFactory::singleSound(soundPlayer, sounds.figureSpecificOptions, INITIAL_DELAY))
    {
        soundPlayer->playSound(sounds.figureOptionsSound);
        _reminder->delayFirstSound();
        _reminder->start();
    }

    void stop() { _reminder->stop(); }

private:
    void onDestroy() override { _reminder->destroy(); }

    Ref<TimedSoundPlayer> _reminder;
};

} // namespace lunko
