#include "host/window/sound/MicrophoneDevice.h"

#include "host/window/sound/SoundServer.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/sound/SampleSource.h"

#include <QTimer>
#include <algorithm>
#include <cstring>
#include <optional>

namespace lunko::host {

namespace {

constexpr int PUMP_INTERVAL = 10;
constexpr std::chrono::microseconds BUFFERED{20'000};
/// Far longer than an input that runs takes between two deliveries.
constexpr Milliseconds LONGEST_GAP = 500;
/// Far more than an input that runs, delivering unevenly, gets ahead of the clock.
constexpr Milliseconds LONGEST_LEAD = 100;
constexpr double SAMPLES_A_MILLISECOND = SAMPLE_RATE / 1000.0;

} // namespace

/// Once the input has been heard, what is handed on keeps time with the clock, so that what is recorded keeps time with
/// what is done meanwhile: a gap in the input, while the server is frozen, gone or opening it again, is handed on as
/// silence in real time, and what a server that thaws delivers for a stretch that the silence stood in for is passed
/// over. Before that nothing is handed on, as from an input that is still opening.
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
        const Milliseconds now = runtime().now();
        if (!samples.empty()) {
            const std::size_t bytesTaken = samples.size() * sizeof(float);
            std::memcpy(samples.data(), _received.data(), bytesTaken);
            _received.erase(_received.begin(), _received.begin() + std::ptrdiff_t(bytesTaken));
            if (!_heardUntil)
                _heardUntil = now - double(samples.size()) / SAMPLES_A_MILLISECOND;
            passOverWhatIsAhead(samples, now);
        } else if (_heardUntil && now - *_heardUntil > LONGEST_GAP) {
            samples.resize(std::size_t((now - *_heardUntil) * SAMPLES_A_MILLISECOND));
        }
        if (_heardUntil)
            *_heardUntil += double(samples.size()) / SAMPLES_A_MILLISECOND;
        if (!samples.empty())
            handOn(std::move(samples));
    }

    /// What would run far ahead of the clock is for a stretch that has been handed on already: the oldest of it goes,
    /// and the rest ends now.
    void passOverWhatIsAhead(std::vector<float>& samples, Milliseconds now) const
    {
        if (*_heardUntil + double(samples.size()) / SAMPLES_A_MILLISECOND <= now + LONGEST_LEAD)
            return;
        const auto kept =
            std::min(samples.size(), std::size_t(std::max(0.0, now - *_heardUntil) * SAMPLES_A_MILLISECOND));
        samples.erase(samples.begin(), samples.end() - std::ptrdiff_t(kept));
    }

    /// Each block as an event of its own.
    void handOn(std::vector<float> samples)
    {
        runtime().loop().post({this, [this, samples = std::move(samples)] { _onSamples(samples); }});
    }

    Handler<SampleBlock> _onSamples;
    SoundStream _input;
    std::vector<std::byte> _received;
    /// Where on the clock what has been handed on ends.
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
