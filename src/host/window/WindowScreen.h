#pragma once

#include "host/common/DeviceOptions.h"
#include "host/window/InputSurface.h"
#include "host/window/drawing/Canvas.h"
#include "runtime/display/Screen.h"

#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace lunko::host {

/// The window that shows the stage, one pixel of the stage to one of the display. While it is hidden or minimised the
/// application is in the background and no frames pass.
class WindowScreen final : public IScreen, private QObject {
public:
    /// Without a size it fills the screen.
    WindowScreen(std::optional<DeviceOptions::ScreenSize> windowSize, bool isPaced);

    /// Between these two the window needs the runtime.
    void open();
    void close();

    QQuickWindow& window() { return _window; }
    /// The parent of web views: above the display list, beneath the overlay.
    QQuickItem& webLayer() { return _webLayer; }

    Size size() const override { return pixelSizeOf(_window); }
    void acquireContext(Handler<> ready) override { _awaitingContext.push_back(std::move(ready)); }
    void releaseContext() override
    {
        _canvas->releaseTextures();
        _canvas->forgetPicture();
    }
    Bitmap capture(const DrawList& list, Size size) override { return _canvas->capture(list, size); }
    void setKeyboardWanted(bool isWanted) override { _input.setKeyboardWanted(isWanted); }

private:
    using Clock = std::chrono::steady_clock;

    bool eventFilter(QObject* window, QEvent* event) override;
    /// Whether the key was one of the window's own.
    bool handleShortcut(const QKeyEvent& key);
    void followSize();
    void followVisibility();
    /// Draws the whole window in the next frame, and every frame until the window has settled.
    void redrawWhileSettling();

    void requestFrame();
    /// Whether Qt is to draw the frame.
    bool beginFrame();
    void endFrame();

    QQuickWindow _window;
    QQuickItem _webLayer;
    InputSurface _input;
    std::unique_ptr<Canvas> _canvas;
    std::vector<Handler<>> _awaitingContext;
    QTimer _frameTimer;
    Clock::time_point _nextFrameTime;
    Clock::time_point _settledTime;
    bool _isPaced;
    bool _isFrameDue = false;
    bool _hadWebViews = false;
    bool _isOnScreen = false;
};

} // namespace lunko::host
