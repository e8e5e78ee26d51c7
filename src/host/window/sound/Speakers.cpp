#include "host/window/sound/Speakers.h"

#include "host/window/sound/AudioFormat.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/sound/Mixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <cstring>

namespace lunko::host {

namespace {

constexpr int PUMP_INTERVAL = 10;
constexpr int RETRY_INTERVAL = 3000;
/// Long enough to play through a slow frame, short enough for a tap to be answered at once.
constexpr int BUFFERED_MICROSECONDS = 100'000;
/// An output that was asleep may take this long to wake.
constexpr Milliseconds LONGEST_STALL = 2500;
constexpr double FRAMES_A_MILLISECOND = SAMPLE_RATE / 1000.0;
/// An output whose server has gone may ask for anything.
constexpr std::size_t MOST_FRAMES_ASKED = SAMPLE_RATE;

} // namespace

/// What the output pulls: the mixer, without end. Qt drains an output whose source is at its end, and that drain's
/// completion may arrive on Qt's sound thread after the output has been freed; written to instead, an output is always
/// at the end of its source.
class Speakers::Stream final : public QIODevice {
public:
    explicit Stream(Speakers& speakers) : _speakers(speakers) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }

private:
    qint64 readData(char* data, qint64 size) override { return qint64(_speakers.feed(data, std::size_t(size))); }
    qint64 writeData(const char*, qint64) override { return -1; }

    Speakers& _speakers;
};

Speakers::Speakers() : _stream(std::make_unique<Stream>(*this))
{
    _pumpTimer.setTimerType(Qt::PreciseTimer);
    _pumpTimer.callOnTimeout([this] { runtime().loop().dispatch([this] { pump(); }); });
    _retryTimer.callOnTimeout([this] { openOutput(); });
}

/// Qt may still have a feed of the output waiting among its events, which it runs as the output goes; a stopped output
/// ignores it, where one that is only closed feeds a stream that is no longer there.
Speakers::~Speakers()
{
    if (_sink)
        _sink->stop();
}

void Speakers::open()
{
    openOutput();
    _mixedUntil = runtime().now();
    _pumpTimer.start(PUMP_INTERVAL);
    _retryTimer.start(RETRY_INTERVAL);
}

void Speakers::openOutput()
{
    if (_isPlaying)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    const QAudioFormat format = audioFormat(QAudioFormat::ChannelConfigStereo);
    _sink = std::make_unique<QAudioSink>(device, format);
    _sink->setBufferSize(format.bytesForDuration(BUFFERED_MICROSECONDS));
    _lastFed = runtime().now();
    _isPlaying = true;
    _sink->start(_stream.get());
}

void Speakers::pump()
{
    if (_isPlaying && _sink->state() == QAudio::StoppedState)
        _isPlaying = false;
    if (!_isPlaying || runtime().now() - _lastFed > LONGEST_STALL)
        passSilently();
}

std::size_t Speakers::feed(char* buffer, std::size_t room)
{
    _frames.resize(std::min(room / sizeof(StereoFrame), MOST_FRAMES_ASKED));
    if (_frames.empty())
        return 0;
    runtime().loop().dispatch([this] {
        runtime().mixer().render(_frames);
        _mixedUntil = _lastFed = runtime().now();
    });
    const std::size_t bytes = _frames.size() * sizeof(StereoFrame);
    std::memcpy(buffer, _frames.data(), bytes);
    return bytes;
}

void Speakers::passSilently()
{
    const auto count = std::size_t((runtime().now() - _mixedUntil) * FRAMES_A_MILLISECOND);
    _mixedUntil += double(count) / FRAMES_A_MILLISECOND;
    runtime().mixer().skip(count);
}

} // namespace lunko::host
