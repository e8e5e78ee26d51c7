/*
 * Draws the stage with OpenGL in two halves, before and after Qt records the window's items in the
 * same render pass. The painter is made in the first pass, with Qt's context, and goes when the
 * scene graph does. Work outside a pass must go through makeCurrent, which fails while there is no
 * painter.
 */
#include "host/window/drawing/GlCanvas.h"

#include "host/raster/Rasterizer.h"
#include "host/window/drawing/GlQuadPainter.h"

#include <QOpenGLFramebufferObject>
#include <QQuickWindow>

namespace lunko::host {

GlCanvas::GlCanvas(QQuickWindow& window) : _window(window)
{
    connect(&window, &QQuickWindow::beforeRenderPassRecording, this, [this] { drawBeneath(); });
    connect(&window, &QQuickWindow::afterRenderPassRecording, this, [this] { drawOverlay(); });
    connect(&window, &QQuickWindow::sceneGraphInvalidated, this, [this] { _painter.reset(); });
}

GlCanvas::~GlCanvas()
{
    // The painter's OpenGL objects can be freed only while their context is current.
    makeCurrent();
    _painter.reset();
}

void GlCanvas::releaseTextures()
{
    if (makeCurrent())
        _painter->textures().clear();
}

Bitmap GlCanvas::capture(const DrawList& list, Size size)
{
    // Before the first frame there is no context to draw with, so the software rasterizer does it.
    if (!makeCurrent())
        return Rasterizer().render(list, size);

    QOpenGLFramebufferObject target(size.width, size.height);
    target.bind();
    QOpenGLFunctions& gl = *_context->functions();
    // Clearing obeys the scissor, which an earlier pass may have left on.
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glClearColor(0, 0, 0, 1);
    gl.glClear(GL_COLOR_BUFFER_BIT);
    // glReadPixels gives the lowest row first, so the picture is drawn with its first row there
    // and the bitmap needs no flipping.
    _painter->draw(list.quads, size, GlQuadPainter::FirstRow::Top);

    Bitmap bitmap(size);
    gl.glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void GlCanvas::passFrame()
{
    if (!_painter)
        return;
    GlTextures& textures = _painter->textures();
    const Frame frame = flattenStage();
    // Nothing binds the textures of a frame that is not drawn, so they are named here instead.
    for (const std::span<const DrawQuad> quads : {frame.beneath, frame.overlay}) {
        for (const DrawQuad& quad : quads)
            textures.keep(quad.texture);
    }
    // The context is wanted only for copies that are to go.
    if (!textures.hasCopiesToRelease())
        textures.passFrame();
    else if (makeCurrent())
        textures.endFrame();
}

void GlCanvas::drawBeneath()
{
    _frame = flattenStage();
    // Called even without quads, so that the painter exists when drawOverlay uses it. The frame is
    // kept so that both halves come from one flattening.
    drawInPass(_frame.beneath);
}

void GlCanvas::drawOverlay()
{
    if (!_frame.overlay.empty())
        drawInPass(_frame.overlay);
    _painter->textures().endFrame();
}

void GlCanvas::drawInPass(std::span<const DrawQuad> quads)
{
    // Qt keeps track of the OpenGL state it has set, and must be told that other commands change
    // it.
    _window.beginExternalCommands();
    if (!_painter) {
        _context = QOpenGLContext::currentContext();
        _painter = std::make_unique<GlQuadPainter>();
    }
    _painter->draw(quads, pixelSizeOf(_window), GlQuadPainter::FirstRow::Bottom);
    _window.endExternalCommands();
}

bool GlCanvas::makeCurrent()
{
    // The painter also vouches for _context, which may dangle once the scene graph is gone.
    if (!_painter)
        return false;
    if (!_surface.isValid()) {
        _surface.setFormat(_context->format());
        _surface.create();
    }
    return _context->makeCurrent(&_surface);
}

} // namespace lunko::host
