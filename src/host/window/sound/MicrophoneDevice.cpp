#include "host/window/sound/MicrophoneDevice.h"

#include "host/window/sound/SoundServer.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

#include <QTimer>
#include <cstring>

namespace lunko::host {

namespace {

constexpr int PUMP_INTERVAL = 10;
constexpr std::chrono::microseconds BUFFERED{20'000};

} // namespace

class MicrophoneDevice::Recording : private Owner {
public:
    Recording(SoundServer& server, Handler<SampleBlock> onSamples)
        : _onSamples(std::move(onSamples)), _input(server, SoundStream::Direction::In, 1, BUFFERED)
    {
        _pumpTimer.callOnTimeout([this] { receive(); });
        _pumpTimer.start(PUMP_INTERVAL);
    }

private:
    /// The samples are posted, each block as an event of its own.
    void receive()
    {
        _input.read(_received);
        std::vector<float> samples(_received.size() / sizeof(float));
        if (samples.empty())
            return;
        const std::size_t bytesTaken = samples.size() * sizeof(float);
        std::memcpy(samples.data(), _received.data(), bytesTaken);
        _received.erase(_received.begin(), _received.begin() + std::ptrdiff_t(bytesTaken));
        runtime().loop().post({this, [this, samples = std::move(samples)] { _onSamples(samples); }});
    }

    Handler<SampleBlock> _onSamples;
    SoundStream _input;
    std::vector<std::byte> _received;
    QTimer _pumpTimer;
};

MicrophoneDevice::MicrophoneDevice(SoundServer& server) : _server(server) {}
MicrophoneDevice::~MicrophoneDevice() = default;

bool MicrophoneDevice::isPresent() const
{
    return _server.hadInput();
}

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
