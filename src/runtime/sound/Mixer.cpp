/*
 * Mixes the playing channels into the host's buffer. To render, it clears the buffer, has advance
 * add each channel's frames times its gain, and clamps only the finished sum. Skipping runs the
 * same advance without a buffer, so that time passes and completions come just the same. A channel
 * plays for as long as it has a source; advance drops it once that is gone, whether it ran out,
 * failed or was stopped.
 */
#include "runtime/sound/Mixer.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/System.h"

#include <algorithm>

namespace lunko {

// The source is opened through _sound, so _sound must stay declared before _source.
SoundChannel::SoundChannel(Ref<Sound> sound, int playCount, double volume)
    : _sound(std::move(sound)), _source(_sound->open()), _playsLeft(playCount), _volume(static_cast<float>(volume))
{}

// The channel stays in the mixer's list until the next advance finds it without a source.
void SoundChannel::onDestroy()
{
    _source.reset();
}

std::size_t SoundChannel::pull(StereoFrame* frames, std::size_t count)
{
    std::size_t taken = 0;
    // A short read marks the end of a round. With two plays of a sound of 100 frames, a request
    // for 150 takes 100, lowers _playsLeft to 1, rewinds and takes 50. A sound that ends exactly
    // at a request's edge gives 0 at the next, and _hasPlayedAnything still remembers the round.
    while (_source && taken < count) {
        const std::size_t wanted = count - taken;
        const std::size_t got = frames ? _source->read({frames + taken, wanted}) : _source->skip(wanted);
        taken += got;
        _hasPlayedAnything = _hasPlayedAnything || got > 0;
        // An empty sound ends after one round, however often it was to repeat.
        if (got < wanted && !(std::exchange(_hasPlayedAnything, false) && --_playsLeft > 0 && _source->rewind()))
            _source.reset();
    }
    return taken;
}

Ref<SoundChannel> Mixer::play(Ref<Sound> sound, Milliseconds startTime, int playCount, double volume)
{
    if (!sound)
        throw Error("There is no sound to play");
    runtime().system().observe(ISystem::Activity::Sound, sound->name());
    const Ref<SoundChannel> channel = make<SoundChannel>(std::move(sound), playCount, volume);
    // 500 ms passes over 22050 frames. A start beyond the sound's end uses up plays, and may leave
    // the channel with nothing to play.
    if (startTime > 0)
        channel->pull(nullptr, static_cast<std::size_t>(startTime * SAMPLE_RATE / 1000));
    _channels.push_back(channel);
    return channel;
}

std::vector<std::string> Mixer::playingSounds() const
{
    std::vector<std::string> names;
    for (const Ref<SoundChannel>& channel : _channels)
        if (channel->_source)
            names.push_back(channel->_sound->name());
    return names;
}

void Mixer::render(std::span<StereoFrame> frames)
{
    std::ranges::fill(frames, StereoFrame{});
    advance(frames.data(), frames.size());
    for (StereoFrame& frame : frames)
        frame = {std::clamp(frame.left, -1.0F, 1.0F), std::clamp(frame.right, -1.0F, 1.0F)};
}

void Mixer::skip(std::size_t count)
{
    advance(nullptr, count);
}

void Mixer::advance(StereoFrame* frames, std::size_t count)
{
    if (frames && _scratch.size() < count)
        _scratch.resize(count);

    std::erase_if(_channels, [&](const Ref<SoundChannel>& channel) {
        try {
            const std::size_t got = channel->pull(frames ? _scratch.data() : nullptr, count);
            const auto gain = static_cast<float>(channel->_volume * _volume);
            for (std::size_t i = 0; frames && i < got; ++i) {
                frames[i].left += _scratch[i].left * gain;
                frames[i].right += _scratch[i].right * gain;
            }
        } catch (const Error& error) {
            // A failing channel ends alone: the others are still mixed, and it completes like one
            // that ran out.
            runtime().loop().reportLater(error);
            channel->_source.reset();
        }
        if (channel->_source)
            return false;

        // The loop holds the channel until it has had its say.
        runtime().loop().post(Handler<>::unowned([channel] {
            // The channel may have been stopped before the mixer dropped it, or since this was
            // posted.
            if (!channel->isDestroyed())
                channel->completed();
        }));
        return true;
    });
}

} // namespace lunko
