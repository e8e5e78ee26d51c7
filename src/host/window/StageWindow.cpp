/*
 * Shows the runtime's stage in a Qt Quick window and sets the pace of its frames. A frame goes
 * round in a circle: requestFrame asks Qt for an update, beginFrame starts the timer for the next
 * request and moves the runtime on, Qt draws, and endFrame hands waiting handlers to the runtime's
 * loop. Leaving the screen breaks the circle and coming back starts it again. The runtime must
 * exist before the window gets events, as they lead straight into it.
 */
#include "host/window/StageWindow.h"

#include "host/window/drawing/GlCanvas.h"
#include "host/window/drawing/SoftwareCanvas.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"

#include <QGuiApplication>
#include <QScreen>

namespace lunko::host {

namespace {

/// Where the display's refresh holds back each frame, that sets the pace, so the timer runs a little ahead of it.
constexpr double PACE_AHEAD = 1.01;
constexpr double LEAST_FRAME_RATE = 60;

std::unique_ptr<Canvas> makeCanvas(QQuickWindow& window)
{
    if (QQuickWindow::graphicsApi() == QSGRendererInterface::Software)
        return std::make_unique<SoftwareCanvas>(window);
    return std::make_unique<GlCanvas>(window);
}

} // namespace

StageWindow::StageWindow(std::optional<DeviceOptions::ScreenSize> windowSize, bool isPaced)
    : _webLayer(contentItem()), _input(*contentItem(), _webLayer), _canvas(makeCanvas(*this)), _isPaced(isPaced)
{
    setTitle(QGuiApplication::applicationName());
    setColor(Qt::black);
    if (windowSize) {
        resize(windowSize->width, windowSize->height);
    } else {
        setGeometry(screen()->geometry());
        setWindowState(Qt::WindowFullScreen);
    }
    if (!isPaced) {
        // A swap would otherwise wait for the display's refresh. The format counts only when the
        // native window is made, so it is set before open().
        QSurfaceFormat unsynchronised = requestedFormat();
        unsynchronised.setSwapInterval(0);
        setFormat(unsynchronised);
    }

    _frameTimer.setSingleShot(true);
    _frameTimer.setTimerType(Qt::PreciseTimer);
    _frameTimer.callOnTimeout([this] { requestFrame(); });
    connect(this, &QQuickWindow::frameSwapped, [this] { endFrame(); });
}

void StageWindow::open()
{
    setVisible(true);
}

Size StageWindow::size() const
{
    // QWindow::size() is spelt out because this method hides it. A window of 1280 by 720 at a
    // ratio of 1.5 gives 1920 by 1080 pixels.
    const QSize pixels = QWindow::size() * devicePixelRatio();
    return {pixels.width(), pixels.height()};
}

void StageWindow::acquireContext(Handler<> ready)
{
    _awaitingContext.push_back(std::move(ready));
}

bool StageWindow::event(QEvent* event)
{
    // The base class comes last, since it draws on UpdateRequest and must find the runtime already
    // moved on. A key that was a shortcut never reaches it.
    switch (event->type()) {
    case QEvent::UpdateRequest: beginFrame(); break;
    case QEvent::Resize: followSize(); break;
    case QEvent::Expose:
        followSize();
        followVisibility();
        break;
    case QEvent::WindowStateChange: followVisibility(); break;
    case QEvent::KeyPress:
        if (handleShortcut(*static_cast<QKeyEvent*>(event)))
            return true;
        break;
    default: break;
    }
    return QQuickWindow::event(event);
}

bool StageWindow::handleShortcut(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Q && key.modifiers() == Qt::ControlModifier)
        QCoreApplication::exit(0);
    else if (key.key() == Qt::Key_F11)
        toggleFullScreen();
    else
        return false;
    return true;
}

void StageWindow::toggleFullScreen()
{
    setWindowState(windowState() == Qt::WindowFullScreen ? Qt::WindowNoState : Qt::WindowFullScreen);
}

void StageWindow::followSize()
{
    // Input is measured in Qt's own units, the stage in pixels of the display.
    _input.setSize(QWindow::size());
    if (runtime().stage().size() != size())
        runtime().stage().resize(size());
}

void StageWindow::followVisibility()
{
    const bool isOnScreen = isExposed() && windowState() != Qt::WindowMinimized;
    // Several events lead here for one change, so the runtime hears only of real ones.
    if (std::exchange(_isOnScreen, isOnScreen) == isOnScreen)
        return;
    if (!isOnScreen)
        _input.cancelTouches();
    runtime().setActive(isOnScreen);
    requestFrame();
}

void StageWindow::requestFrame()
{
    // Off the screen this also withdraws a frame still due, and a timer that fires late asks for
    // nothing.
    _isFrameDue = _isOnScreen;
    if (_isFrameDue)
        update();
}

/// Qt also draws frames that were not asked for, as when a web page changes; those move nothing.
void StageWindow::beginFrame()
{
    if (!std::exchange(_isFrameDue, false))
        return;

    const double rate = std::max(screen()->refreshRate(), LEAST_FRAME_RATE) * PACE_AHEAD;
    const std::chrono::duration<double> period(_isPaced ? 1 / rate : 0);
    const Clock::time_point now = Clock::now();
    // At 60 Hz the period is 1 / 60.6 s, about 16.5 ms. It is added to the planned time, not to
    // now, so the timer's rounding up to 17 ms does not add up over frames. After a stall, now
    // wins, and missed frames are not made up for.
    _nextFrameTime = std::max(_nextFrameTime + duration_cast<Clock::duration>(period), now);
    _frameTimer.start(ceil<std::chrono::milliseconds>(_nextFrameTime - now));

    followSize();
    // Events that waited take effect in this frame; the second call runs what advancing the frame
    // has queued, before Qt draws.
    runtime().loop().runPending();
    runtime().renderer().advanceFrame();
    runtime().loop().runPending();
}

void StageWindow::endFrame()
{
    // The list is emptied first, so a handler that asks again waits for the next swapped frame.
    for (Handler<>& ready : std::exchange(_awaitingContext, {}))
        runtime().loop().post(std::move(ready));
}

} // namespace lunko::host
