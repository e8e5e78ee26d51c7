#include "host/window/sound/Speakers.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/sound/Mixer.h"

namespace lunko::host {

namespace {

constexpr int PUMP_INTERVAL = 10;
/// Long enough to play through a slow frame, short enough for a tap to be answered at once.
constexpr std::chrono::microseconds BUFFERED{100'000};
/// An output that was asleep may take this long to wake.
constexpr Milliseconds LONGEST_STALL = 2500;
constexpr double FRAMES_A_MILLISECOND = SAMPLE_RATE / 1000.0;
constexpr std::size_t MOST_FRAMES_AT_ONCE = SAMPLE_RATE;

} // namespace

Speakers::Speakers(SoundServer& server) : _server(server)
{
    _pumpTimer.setTimerType(Qt::PreciseTimer);
    _pumpTimer.callOnTimeout([this] { runtime().loop().dispatch([this] { pump(); }); });
}

void Speakers::open()
{
    _output.emplace(_server, SoundStream::Direction::Out, 2, BUFFERED);
    _mixedUntil = runtime().now();
    _pumpTimer.start(PUMP_INTERVAL);
}

void Speakers::pump()
{
    if (_output->reopen())
        _lastFed = runtime().now();
    const bool isOpen = _output->isOpen();
    if (isOpen)
        feed();
    if (!isOpen || runtime().now() - _lastFed > LONGEST_STALL)
        passSilently();
}

void Speakers::feed()
{
    _frames.resize(std::min(_output->room() / sizeof(StereoFrame), MOST_FRAMES_AT_ONCE));
    if (_frames.empty())
        return;
    runtime().mixer().render(_frames);
    _mixedUntil = _lastFed = runtime().now();
    _output->write(std::as_bytes(std::span(_frames)));
}

void Speakers::passSilently()
{
    const auto count = std::size_t((runtime().now() - _mixedUntil) * FRAMES_A_MILLISECOND);
    _mixedUntil += double(count) / FRAMES_A_MILLISECOND;
    runtime().mixer().skip(count);
}

} // namespace lunko::host
