/*
 * Runs the application on a virtual clock, which moves only in runTo. That goes from one due time
 * to the next, settles the event loop at each, and runs a frame whenever the clock reaches the
 * next sixtieth of a second. Taps, changes of state and waits all settle as well, so that the
 * events they set off have run by the time they return.
 */
#include "host/headless/HeadlessHost.h"

#include "host/raster/Png.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace lunko::host {
namespace {

constexpr std::size_t SAMPLES_A_FRAME = SAMPLE_RATE / HeadlessHost::FRAMES_PER_SECOND;

Size screenSizeOf(const DeviceOptions& device)
{
    return device.size ? Size{device.size->width, device.size->height} : HeadlessHost::DEFAULT_SIZE;
}

} // namespace

HeadlessHost::HeadlessHost(const Options& options)
    : _system(options.seed, options.startDate), _screen(screenSizeOf(options.device)), _microphone(options.microphone),
      _devices(options.device, Pace::VirtualTime), _runtime(ports(options))
{}

// Runs while _runtime is being constructed, so it may use only members declared before that one.
// They also outlive it, as the pointers given out here require.
Host HeadlessHost::ports(const Options& options)
{
    Host host = _devices.host();
    host.system = &_system;
    host.screen = &_screen;
    host.text = &_text;
    host.microphone = options.microphone == MicrophoneInput::None ? nullptr : &_microphone;
    host.web = &_webViews;
    return host;
}

void HeadlessHost::settle()
{
    if (hasExited())
        return;
    // What was let go of outside any event is freed at the end of this one.
    _runtime.loop().dispatch([] {});
    _runtime.loop().runPending();
}

bool HeadlessHost::until(Milliseconds limit, const std::function<bool()>& condition)
{
    const Milliseconds end = now() + limit;
    settle();
    while (!condition()) {
        // Checked after the condition, which so gets a last look at the limit itself; a limit of 0
        // asks once.
        if (now() >= end)
            return false;
        runTo(std::min(end, nextFrameTime()));
    }
    return true;
}

bool HeadlessHost::until(Milliseconds limit, std::string_view eventText)
{
    return until(limit, [&] { return events().matchNext(eventText); });
}

void HeadlessHost::tap(Point position)
{
    // Settling between the two lets the application handle the touch before the release arrives.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        _runtime.stage().touch(phase, position);
        settle();
    }
}

void HeadlessHost::setActive(bool isActive)
{
    _runtime.setActive(isActive);
    settle();
}

void HeadlessHost::loseContext()
{
    // Comes first, so that no request made in response to the loss can get a new context.
    _screen.setContextAvailable(false);
    _runtime.renderer().disposeContext();
    settle();
}

void HeadlessHost::restoreContext()
{
    _screen.setContextAvailable(true);
    _runtime.renderer().requestContext();
    settle();
}

Bitmap HeadlessHost::screenshot()
{
    return _screen.capture(_runtime.renderer().flatten(), _runtime.stage().size());
}

void HeadlessHost::saveScreenshot(const std::string& pngFile)
{
    writePng(pngFile, screenshot());
}

std::vector<StereoFrame> HeadlessHost::listen(Milliseconds duration)
{
    _heard.emplace();
    wait(duration);
    return *std::exchange(_heard, std::nullopt);
}

void HeadlessHost::runTo(Milliseconds end)
{
    settle();
    while (now() < end && !hasExited()) {
        // A timer without a delay is always due, and must not hold the clock still: it ticks at each whole millisecond.
        const Milliseconds due = _runtime.loop().nextDueTime().value_or(end);
        // With the clock at 16 and a timer without a delay, the choice is between 17, the first
        // frame at 16.67 and the end: the clock goes to 16.67 and the frame runs.
        _system.setNow(std::min({due > now() ? due : std::floor(now()) + 1, nextFrameTime(), end}));
        settle();
        if (now() >= nextFrameTime() && !hasExited())
            runFrame();
    }
    // After an exit the loop stops early, but the time asked for still passes.
    _system.setNow(std::max(now(), end));
    if (hasExited())
        while (now() >= nextFrameTime())
            ++_frameCount;
}

void HeadlessHost::runFrame()
{
    ++_frameCount;
    _devices.settleNetwork();
    playSound();
    _microphone.hear(SAMPLES_A_FRAME);
    // What the network, the sound and the microphone set off is handled before the renderer
    // advances; the second settle runs what the frame itself set off.
    settle();
    _runtime.renderer().advanceFrame();
    settle();
}

void HeadlessHost::playSound()
{
    // Without a listener the mixer still moves on by the same number of samples, so sound keeps
    // pace with the clock.
    if (!_heard)
        return _runtime.mixer().skip(SAMPLES_A_FRAME);
    _heard->resize(_heard->size() + SAMPLES_A_FRAME);
    _runtime.mixer().render(std::span(*_heard).last(SAMPLES_A_FRAME));
}

} // namespace lunko::host
