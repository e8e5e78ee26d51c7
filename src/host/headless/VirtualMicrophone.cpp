/*
 * Makes up sound on request, a sine tone or silence, and hands it to the microphone's listener
 * through the runtime's event loop.
 */
#include "host/headless/VirtualMicrophone.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/sound/SampleSource.h"

#include <cmath>
#include <numbers>

namespace lunko::host {

void VirtualMicrophone::hear(std::size_t count)
{
    if (!isOpen())
        return;

    constexpr double RADIANS_A_SAMPLE = 2 * std::numbers::pi * TONE_FREQUENCY / SAMPLE_RATE;
    std::vector<float> samples(count);
    // The position carries on from call to call, so the tone has no jump between blocks. Other
    // inputs leave the samples at 0.
    if (_input == MicrophoneInput::Tone)
        for (float& sample : samples)
            sample = TONE_LEVEL * float(std::sin(RADIANS_A_SAMPLE * double(_position++)));
    runtime().loop().dispatch([&] { _onSamples(samples); });
}

} // namespace lunko::host
