#include "host/window/sound/Speakers.h"

#include "host/window/sound/AudioFormat.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/sound/Mixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace lunko::host {

namespace {

constexpr int PUMP_INTERVAL = 10;
constexpr int RETRY_INTERVAL = 3000;
/// Long enough to play through a slow frame, short enough for a tap to be answered at once.
constexpr int BUFFERED_MICROSECONDS = 100'000;
/// An output that was asleep may take this long to wake.
constexpr Milliseconds LONGEST_STALL = 2500;
constexpr double FRAMES_A_MILLISECOND = SAMPLE_RATE / 1000.0;

} // namespace

Speakers::Speakers()
{
    _pumpTimer.setTimerType(Qt::PreciseTimer);
    _pumpTimer.callOnTimeout([this] { runtime().loop().dispatch([this] { pump(); }); });
    _retryTimer.callOnTimeout([this] { openOutput(); });
}

Speakers::~Speakers() = default;

void Speakers::open()
{
    openOutput();
    _mixedUntil = runtime().now();
    _pumpTimer.start(PUMP_INTERVAL);
    _retryTimer.start(RETRY_INTERVAL);
}

void Speakers::openOutput()
{
    if (_output)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    const QAudioFormat format = audioFormat(QAudioFormat::ChannelConfigStereo);
    _sink = std::make_unique<QAudioSink>(device, format);
    _sink->setBufferSize(format.bytesForDuration(BUFFERED_MICROSECONDS));
    _output = _sink->start();
    _lastFed = runtime().now();
}

void Speakers::pump()
{
    if (_output && _sink->state() == QAudio::StoppedState)
        _output = nullptr;

    const Milliseconds now = runtime().now();
    if (_output && feedOutput())
        _mixedUntil = _lastFed = now;
    else if (!_output || now - _lastFed > LONGEST_STALL)
        passSilently();
}

bool Speakers::feedOutput()
{
    // An output whose server has gone answers with anything but a size.
    const qsizetype room = _sink->bytesFree();
    if (room < qsizetype(sizeof(StereoFrame)) || room > SAMPLE_RATE * qsizetype(sizeof(StereoFrame)))
        return false;

    _frames.resize(room / sizeof(StereoFrame));
    runtime().mixer().render(_frames);
    const auto bytes = std::as_bytes(std::span(_frames));
    return _output->write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) > 0;
}

void Speakers::passSilently()
{
    const auto count = std::size_t((runtime().now() - _mixedUntil) * FRAMES_A_MILLISECOND);
    _mixedUntil += double(count) / FRAMES_A_MILLISECOND;
    runtime().mixer().skip(count);
}

} // namespace lunko::host
