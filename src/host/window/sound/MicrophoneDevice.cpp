#include "host/window/sound/MicrophoneDevice.h"

#include "host/window/sound/SoundServer.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/sound/SampleSource.h"

#include <QTimer>
#include <cstring>
#include <optional>

namespace lunko::host {

namespace {

constexpr int PUMP_INTERVAL = 10;
constexpr std::chrono::microseconds BUFFERED{20'000};
/// Far longer than an input that runs takes between two deliveries.
constexpr Milliseconds LONGEST_GAP = 500;
constexpr double SAMPLES_A_MILLISECOND = SAMPLE_RATE / 1000.0;

} // namespace

/// Once the input has been heard, a gap in it, while the server is frozen, gone or opening it again, is handed on as
/// silence in real time, so that what is recorded keeps time with what is done meanwhile. Before that nothing is
/// handed on, as from an input that is still opening.
class MicrophoneDevice::Recording : private Owner {
public:
    Recording(SoundServer& server, Handler<SampleBlock> onSamples)
        : _onSamples(std::move(onSamples)), _input(server, SoundStream::Direction::In, 1, BUFFERED)
    {
        _pumpTimer.callOnTimeout([this] { receive(); });
        _pumpTimer.start(PUMP_INTERVAL);
    }

private:
    void receive()
    {
        _input.reopen();
        _input.read(_received);
        std::vector<float> samples(_received.size() / sizeof(float));
        if (!samples.empty()) {
            const std::size_t bytesTaken = samples.size() * sizeof(float);
            std::memcpy(samples.data(), _received.data(), bytesTaken);
            _received.erase(_received.begin(), _received.begin() + std::ptrdiff_t(bytesTaken));
            _heardUntil = runtime().now();
        } else if (_heardUntil && runtime().now() - *_heardUntil > LONGEST_GAP) {
            samples.resize(std::size_t((runtime().now() - *_heardUntil) * SAMPLES_A_MILLISECOND));
            *_heardUntil += double(samples.size()) / SAMPLES_A_MILLISECOND;
        }
        if (!samples.empty())
            handOn(std::move(samples));
    }

    /// Each block as an event of its own.
    void handOn(std::vector<float> samples)
    {
        runtime().loop().post({this, [this, samples = std::move(samples)] { _onSamples(samples); }});
    }

    Handler<SampleBlock> _onSamples;
    SoundStream _input;
    std::vector<std::byte> _received;
    std::optional<Milliseconds> _heardUntil;
    QTimer _pumpTimer;
};

MicrophoneDevice::MicrophoneDevice(SoundServer& server) : _server(server) {}
MicrophoneDevice::~MicrophoneDevice() = default;

void MicrophoneDevice::start(Handler<SampleBlock> onSamples)
{
    stop();
    _recording = std::make_unique<Recording>(_server, std::move(onSamples));
}

void MicrophoneDevice::stop()
{
    _recording.reset();
}

} // namespace lunko::host
