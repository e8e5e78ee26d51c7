#pragma once

#include "runtime/core/Signal.h"

#include <span>
#include <vector>

namespace lunko {

/// Mono samples from -1 to 1, at SAMPLE_RATE.
using SampleBlock = std::span<const float>;

/// The port to the microphone.
class IMicrophoneDevice {
public:
    virtual ~IMicrophoneDevice() = default;

    /// Hands over samples, in any amounts and each time as an event of its own, until `stop`.
    virtual void start(Handler<SampleBlock> onSamples) = 0;
    virtual void stop() = 0;
};

/// The device's microphone. It is open only while someone listens.
class Microphone : public Owner {
public:
    static constexpr std::size_t BLOCK_SIZE = 2048;

    explicit Microphone(IMicrophoneDevice& device) : _device(device) {}
    ~Microphone();

    /// The handler gets blocks of BLOCK_SIZE samples.
    void addListener(Handler<SampleBlock> handler);
    void removeListener(const Owner* owner);
    bool hasListener(const Owner* owner) const { return _blocks.hasListener(owner); }
    bool hasListeners() const { return _blocks.hasListeners(); }

    /// From 0 to 100; 50 leaves the samples as they are.
    double gain() const { return _gain; }
    void setGain(double gain) { _gain = gain; }
    /// Blocks whose activity level is below it are not handed on.
    double silenceLevel() const { return _silenceLevel; }
    void setSilenceLevel(double level) { _silenceLevel = level; }
    /// In kHz. Throws for any but 44.
    void setRate(int kilohertz);

    /// The peak of the latest block, from 0 to 100.
    int activityLevel() const { return _activityLevel; }

private:
    void onSamples(SampleBlock samples);
    void closeIfUnheard();

    IMicrophoneDevice& _device;
    Signal<SampleBlock> _blocks;
    std::vector<float> _block;
    double _gain = 50;
    double _silenceLevel = 10;
    int _activityLevel = 0;
    bool _isOpen = false;
};

} // namespace lunko
