#pragma once

#include "runtime/core/Signal.h"
#include "runtime/core/Units.h"
#include "runtime/sound/Sound.h"

#include <vector>

namespace lunko {

/// One playback of a sound. It goes on whether or not anyone holds it.
class SoundChannel : public virtual Object {
public:
    SoundChannel(Ref<Sound> sound, int playCount, double volume);

    /// A stopped channel never completes.
    void stop() { destroy(); }

    /// The last play has ended. Raised as an event of its own.
    Signal<> completed;

private:
    friend class Mixer;

    void onDestroy() override;
    /// Takes `count` frames, into `frames` unless that is null, and gives how many there were.
    std::size_t pull(StereoFrame* frames, std::size_t count);

    Ref<Sound> _sound;
    std::unique_ptr<SampleSource> _source;
    int _playsLeft;
    float _volume;
    bool _hasPlayedAnything = false;
};

/// Adds up all that is playing. Its time passes as the host takes frames from it, for a speaker or for nobody.
class Mixer {
public:
    Ref<SoundChannel> play(Ref<Sound> sound, Milliseconds startTime = 0, int playCount = 1, double volume = 1);

    /// Scales everything; sounds run on at 0.
    double volume() const { return _volume; }
    void setVolume(double volume) { _volume = volume; }

    /// The names of the sounds that are playing.
    std::vector<std::string> playingSounds() const;

    /// For hosts: the next frames for the speaker, never beyond -1 to 1.
    void render(std::span<StereoFrame> frames);
    /// For hosts without a speaker: lets that many frames go by.
    void skip(std::size_t count);

private:
    void advance(StereoFrame* frames, std::size_t count);

    std::vector<Ref<SoundChannel>> _channels;
    std::vector<StereoFrame> _scratch;
    double _volume = 1;
};

} // namespace lunko
