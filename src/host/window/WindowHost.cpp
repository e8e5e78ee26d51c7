/*
 * Builds the devices, then a runtime that is given pointers to them, and opens the window last,
 * since its events need the runtime. Qt's loop then drives the rest: the poller's descriptor wakes
 * the shared devices, and the first swapped frame starts the work that was put off.
 */
#include "host/window/WindowHost.h"

#include "host/common/PangoTextEngine.h"
#include "host/common/SharedDevices.h"
#include "host/window/DesktopSystem.h"
#include "host/window/WindowScreen.h"
#include "host/window/sound/MicrophoneDevice.h"
#include "host/window/sound/SoundServer.h"
#include "host/window/sound/Speakers.h"
#include "host/window/web/WebViews.h"

#include <QSocketNotifier>

namespace lunko::host {

// The order of the members matters: each is built after those it is given, as the notifier after
// the poller and the web views after the screen, and destroyed before them.
struct WindowHost::Devices {
    explicit Devices(const Options& options)
        : speakers(sound), shared(options.device, Pace::RealTime),
          sockets(shared.poller().descriptor(), QSocketNotifier::Read), screen(options.device.size, options.isPaced),
          web(screen.webLayer()), microphone(sound)
    {
        QObject::connect(&sockets, &QSocketNotifier::activated, [this] { shared.poller().poll(); });
        // Queued, so that the slow work starts from the event loop and not within the swap, and
        // single-shot, so that later frames do not repeat it.
        QObject::connect(
            &screen.window(), &QQuickWindow::frameSwapped, &sockets, [this] { onFirstPicture(); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

    // The pointers lead into this object, so it must outlive the runtime that gets them.
    Host ports()
    {
        Host host = shared.host();
        host.system = &system;
        host.screen = &screen;
        host.text = &text;
        host.microphone = &microphone;
        host.web = &web;
        return host;
    }

    void onFirstPicture()
    {
        shared.preloadMedia();
        speakers.open();
    }

    SoundServer sound; ///< The last to go, since the speakers and the microphone hold streams of it.
    Speakers speakers;
    DesktopSystem system;
    SharedDevices shared;
    QSocketNotifier sockets;
    PangoTextEngine text;
    WindowScreen screen;
    WebViews web;
    MicrophoneDevice microphone;
};

WindowHost::WindowHost(const Options& options)
    : _devices(std::make_unique<Devices>(options)), _runtime(std::make_unique<Runtime>(_devices->ports()))
{
    if (options.boardPort)
        _devices->shared.extensions().listenForBoard(*options.boardPort);
    _devices->screen.open();
}

WindowHost::~WindowHost()
{
    // The window's events lead into the runtime, and the runtime's last objects use the devices.
    _devices->screen.close();
    _runtime.reset();
}

QQuickWindow& WindowHost::window()
{
    return _devices->screen.window();
}

} // namespace lunko::host
