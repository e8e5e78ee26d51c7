#pragma once

#include "host/common/PangoTextEngine.h"
#include "host/common/SharedDevices.h"
#include "host/headless/HeadlessWebView.h"
#include "host/headless/VirtualMicrophone.h"
#include "host/headless/VirtualScreen.h"
#include "host/headless/VirtualSystem.h"
#include "runtime/Runtime.h"
#include "runtime/sound/SampleSource.h"

#include <functional>

namespace lunko::host {

/// A device without a window, and the Runtime on it. Its time passes only when asked to, at 60 frames a second and as
/// fast as the processor allows: timers tick at their exact times, and nothing is drawn, mixed or decoded unless
/// someone looks or listens. Files and the network are real. Call it from outside any event.
class HeadlessHost {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr Size DEFAULT_SIZE{1280, 720};
    /// 1 June 2026, 10:00 UTC.
    static constexpr std::time_t DEFAULT_DATE = 1780308000;

    struct Options {
        DeviceOptions device{.kind = DeviceKind::Android};
        std::uint64_t seed = 1;
        MicrophoneInput microphone = MicrophoneInput::Tone;
        std::time_t startDate = DEFAULT_DATE;
    };

    explicit HeadlessHost(const Options& options);

    Milliseconds now() const { return _system.now(); }
    /// Runs the events that are waiting, while no time passes.
    void settle();
    /// Runs up to and through the next frame.
    void step() { runTo(nextFrameTime()); }
    void wait(Milliseconds duration) { runTo(now() + duration); }
    /// Runs until the condition holds, asking it now and after each frame. False when the time ran out first.
    bool until(Milliseconds limit, const std::function<bool()>& condition);
    /// The same for `EventRecord::matchNext`.
    bool until(Milliseconds limit, std::string_view eventText);

    /// Touches and releases a point in pixels.
    void tap(Point position);
    /// Sends the application to the background, or brings it back.
    void setActive(bool isActive);
    /// Takes the GPU context away, as a phone does, and withholds another until `restoreContext`.
    void loseContext();
    void restoreContext();

    Bitmap screenshot();
    void saveScreenshot(const std::string& pngFile);
    /// Waits, and gives what the speaker played meanwhile.
    std::vector<StereoFrame> listen(Milliseconds duration);

    EventRecord& events() { return _system.events(); }
    /// Once the application has asked to exit, time passes without it.
    bool hasExited() const { return _system.exitStatus().has_value(); }

    VirtualSystem& system() { return _system; }
    VirtualScreen& screen() { return _screen; }
    VirtualMicrophone& microphone() { return _microphone; }
    HeadlessWebViews& webViews() { return _webViews; }
    StandInExtensions& extensions() { return _devices.extensions(); }
    /// For waiting, in real time, on what a socket brings.
    IoPoller& poller() { return _devices.poller(); }

private:
    Host ports(const Options& options);
    Milliseconds nextFrameTime() const { return double(_frameCount + 1) * 1000 / FRAMES_PER_SECOND; }
    void runTo(Milliseconds end);
    void runFrame();
    void playSound();

    VirtualSystem _system;
    VirtualScreen _screen;
    VirtualMicrophone _microphone;
    PangoTextEngine _text;
    HeadlessWebViews _webViews;
    SharedDevices _devices;
    Runtime _runtime;

    std::int64_t _frameCount = 0;
    std::optional<std::vector<StereoFrame>> _heard; ///< Present while someone listens.
};

} // namespace lunko::host
