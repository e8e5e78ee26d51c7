#include "host/window/WindowScreen.h"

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
/// The first frames that the window draws at a new size, or once it shows again, can fail to reach the display, if
/// rarely and under heavy load. For so long every frame is drawn, not only those that change the picture.
constexpr std::chrono::milliseconds SETTLING_TIME{1000};

std::unique_ptr<Canvas> makeCanvas(QQuickWindow& window)
{
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return std::make_unique<SoftwareCanvas>(window);
    return std::make_unique<GlCanvas>(window);
}

} // namespace

WindowScreen::WindowScreen(std::optional<DeviceOptions::ScreenSize> windowSize, bool isPaced)
    : _webLayer(_window.contentItem()), _input(*_window.contentItem(), _webLayer), _canvas(makeCanvas(_window)),
      _isPaced(isPaced)
{
    _window.setTitle(QGuiApplication::applicationName());
    _window.setColor(Qt::black);
    if (windowSize) {
        _window.resize(windowSize->width, windowSize->height);
    } else {
        _window.setGeometry(_window.screen()->geometry());
        _window.setWindowState(Qt::WindowFullScreen);
    }
    if (!isPaced) {
        QSurfaceFormat unsynchronised = _window.requestedFormat();
        unsynchronised.setSwapInterval(0);
        _window.setFormat(unsynchronised);
    }

    _frameTimer.setSingleShot(true);
    _frameTimer.setTimerType(Qt::PreciseTimer);
    _frameTimer.callOnTimeout([this] { requestFrame(); });
    connect(&_window, &QQuickWindow::frameSwapped, this, [this] { endFrame(); });
}

void WindowScreen::open()
{
    _window.installEventFilter(this);
    _window.setVisible(true);
}

void WindowScreen::close()
{
    _window.removeEventFilter(this);
    _window.destroy();
}

bool WindowScreen::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::UpdateRequest: return !beginFrame();
    // Pixels that the window gains or got back are drawn, even when the stage shows what it did.
    case QEvent::Resize:
        redrawWhileSettling();
        followSize();
        break;
    // A window that the program hides is off the screen at once, before the display says so.
    case QEvent::Hide:
    case QEvent::Expose:
    case QEvent::WindowStateChange:
        redrawWhileSettling();
        followVisibility();
        break;
    case QEvent::KeyPress: return handleShortcut(*static_cast<QKeyEvent*>(event));
    // Qt holds back moves of touches until it next draws, so a frame must come for them.
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: _canvas->forgetPicture(); break;
    default: break;
    }
    return false;
}

bool WindowScreen::handleShortcut(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Q && key.modifiers() == Qt::ControlModifier)
        QCoreApplication::exit(0);
    else if (key.key() == Qt::Key_F11)
        _window.setWindowStates(_window.windowStates() ^ Qt::WindowFullScreen);
    else
        return false;
    return true;
}

void WindowScreen::followSize()
{
    _input.setSize(_window.size());
    if (runtime().stage().size() != size())
        runtime().stage().resize(size());
}

void WindowScreen::followVisibility()
{
    const bool isOnScreen = _window.isVisible() && _window.isExposed() && _window.windowState() != Qt::WindowMinimized;
    if (std::exchange(_isOnScreen, isOnScreen) == isOnScreen)
        return;
    if (!isOnScreen)
        _input.cancelTouches();
    runtime().setActive(isOnScreen);
    requestFrame();
}

void WindowScreen::redrawWhileSettling()
{
    _canvas->forgetPicture();
    _settledTime = Clock::now() + SETTLING_TIME;
}

void WindowScreen::requestFrame()
{
    _isFrameDue = _isOnScreen;
    if (_isFrameDue)
        _window.update();
}

/// Qt also draws frames that were not asked for, as when a web page changes; those move nothing. A frame that was asked
/// for is not drawn when it would show the same pixels as the last, unless something waits for a drawn frame.
bool WindowScreen::beginFrame()
{
    if (!std::exchange(_isFrameDue, false))
        return true;

    const double rate = std::max(_window.screen()->refreshRate(), LEAST_FRAME_RATE) * PACE_AHEAD;
    const std::chrono::duration<double> period(_isPaced ? 1 / rate : 0);
    const Clock::time_point now = Clock::now();
    _nextFrameTime = std::max(_nextFrameTime + duration_cast<Clock::duration>(period), now);
    _frameTimer.start(ceil<std::chrono::milliseconds>(_nextFrameTime - now));

    // A move to a display of another density changes the size in pixels without any event.
    followSize();
    runtime().loop().runPending();
    runtime().renderer().advanceFrame();
    runtime().loop().runPending();
    // Web views draw themselves, and their changes come to Qt alone; so does the going of the last.
    const bool hasWebViews = !_webLayer.childItems().isEmpty();
    const bool hadWebViews = std::exchange(_hadWebViews, hasWebViews);
    if (_canvas->hasPictureChanged() || now < _settledTime || !_awaitingContext.empty() || hasWebViews || hadWebViews)
        return true;
    _canvas->passFrame();
    return false;
}

void WindowScreen::endFrame()
{
    for (Handler<>& ready : std::exchange(_awaitingContext, {}))
        runtime().loop().post(std::move(ready));
}

} // namespace lunko::host
