/*
 * As the window readies a frame, the flattened stage arrives as two lists of quads. They are
 * rasterized into a bitmap apiece and shown by painted items, one beneath the window's other
 * content and one above it.
 */
#include "host/window/drawing/SoftwareCanvas.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

#include <QPainter>
#include <QQuickWindow>

namespace lunko::host {

SoftwareCanvas::Layer::Layer(QQuickWindow& window, double z) : QQuickPaintedItem(window.contentItem())
{
    setZ(z);
}

void SoftwareCanvas::Layer::paint(QPainter* painter)
{
    // The QImage borrows the bitmap's pixels instead of copying them, so `picture` must stay as it
    // is until `drawImage` returns.
    const auto [columns, rows] = picture.size;
    painter->drawImage(boundingRect(),
                       QImage(picture.pixels.data(), columns, rows, QImage::Format_RGBA8888_Premultiplied));
}

SoftwareCanvas::SoftwareCanvas(QQuickWindow& window) : _window(window), _beneath(window, -1), _overlay(window, 1)
{
    connect(&window, &QQuickWindow::afterAnimating, this, [this] { drawFrame(); });
}

void SoftwareCanvas::drawFrame()
{
    const Frame frame = flattenStage();
    drawLayer(_beneath, frame.beneath);
    drawLayer(_overlay, frame.overlay);
}

void SoftwareCanvas::drawLayer(Layer& layer, std::span<const DrawQuad> quads)
{
    layer.setVisible(!quads.empty());
    if (quads.empty())
        return;

    // Made anew, so that nothing of the last frame is left in it, even when the rasterizer throws.
    layer.picture = Bitmap(pixelSizeOf(_window));
    try {
        _rasterizer.draw({.quads = {quads.begin(), quads.end()}}, layer.picture);
    } catch (const std::exception& error) {
        runtime().loop().reportLater(Error(error.what()));
    }
    layer.setSize(_window.size());
    layer.update();
}

} // namespace lunko::host
