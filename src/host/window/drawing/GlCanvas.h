#pragma once

#include "host/window/drawing/Canvas.h"

#include <QObject>
#include <QOffscreenSurface>
#include <memory>

class QOpenGLContext;
class QQuickWindow;

namespace lunko::host {

class GlQuadPainter;

/// Draws with OpenGL, inside the render pass of the window's scene graph.
class GlCanvas final : public Canvas, private QObject {
public:
    explicit GlCanvas(QQuickWindow& window);
    ~GlCanvas() override;

    void releaseTextures() override;
    Bitmap capture(const DrawList& list, Size size) override;
    void passFrame() override;

private:
    void drawBeneath();
    void drawOverlay();
    void drawInPass(std::span<const DrawQuad> quads);
    /// For work between frames, when the window may be hidden. False before the first frame.
    bool makeCurrent();

    QQuickWindow& _window;
    QOpenGLContext* _context = nullptr;
    QOffscreenSurface _surface;
    std::unique_ptr<GlQuadPainter> _painter;
    Frame _frame;
};

} // namespace lunko::host
