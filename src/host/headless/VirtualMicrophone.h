#pragma once

#include "runtime/sound/Microphone.h"

#include <cstdint>

namespace lunko::host {

/// What a headless device's microphone hears; None is a device without one.
enum class MicrophoneInput { Tone, Silent, None };

class VirtualMicrophone final : public IMicrophoneDevice {
public:
    static constexpr double TONE_FREQUENCY = 440;
    static constexpr float TONE_LEVEL = 0.5f;

    explicit VirtualMicrophone(MicrophoneInput input) : _input(input) {}

    void setInput(MicrophoneInput input) { _input = input; }
    bool isOpen() const { return bool(_onSamples); }
    /// Hands over that many samples, if it is open.
    void hear(std::size_t count);

    void start(Handler<SampleBlock> onSamples) override { _onSamples = std::move(onSamples); }
    void stop() override { _onSamples = nullptr; }

private:
    MicrophoneInput _input;
    Handler<SampleBlock> _onSamples;
    std::uint64_t _position = 0;
};

} // namespace lunko::host
