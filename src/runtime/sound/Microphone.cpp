/*
 * Gathers device samples of any amount into blocks of fixed size, scaled by the gain, and passes
 * on those that are loud enough. The first listener starts the device and the loss of the last one
 * stops it, with _isOpen telling which state holds. A listener may leave while a block is
 * delivered, so the sample loop checks that flag at each step.
 */
#include "runtime/sound/Microphone.h"

#include "runtime/core/Error.h"
#include "runtime/sound/SampleSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lunko {

Microphone::~Microphone()
{
    if (_isOpen)
        _device.stop();
}

void Microphone::addListener(Handler<SampleBlock> handler)
{
    _blocks.add(std::move(handler));
    if (!std::exchange(_isOpen, true))
        _device.start({this, &Microphone::onSamples});
}

void Microphone::removeListener(const Owner* owner)
{
    _blocks.remove(owner);
    closeIfUnheard();
}

void Microphone::setRate(int kilohertz)
{
    if (kilohertz != SAMPLE_RATE / 1000)
        throw Error("The microphone records at 44 kHz only");
}

void Microphone::onSamples(SampleBlock samples)
{
    // Gain 100 gives a factor of 2, so that 0.6 becomes 1.2 and is clamped to 1.
    const auto factor = static_cast<float>(_gain / 50);
    // A copy, since a listener may stop the device whose buffer this is.
    for (const float sample : std::vector(samples.begin(), samples.end())) {
        if (!_isOpen)
            return;
        _block.push_back(std::clamp(sample * factor, -1.0F, 1.0F));
        if (_block.size() < BLOCK_SIZE)
            continue;

        // Taken out first, because closing the microphone from a listener clears _block while the
        // span still points at these samples.
        const std::vector<float> block = std::exchange(_block, {});
        const auto [lowest, highest] = std::ranges::minmax(block);
        // The extreme farther from 0 counts: -0.5 and 0.3 give 50.
        _activityLevel = static_cast<int>(std::lround(std::max(-lowest, highest) * 100));
        if (_activityLevel >= _silenceLevel)
            _blocks(block);
        closeIfUnheard();
    }
}

void Microphone::closeIfUnheard()
{
    if (hasListeners() || !std::exchange(_isOpen, false))
        return;
    _device.stop();
    _block.clear();
}

} // namespace lunko
