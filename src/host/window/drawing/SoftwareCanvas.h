#pragma once

#include "host/raster/Rasterizer.h"
#include "host/window/drawing/Canvas.h"

#include <QQuickPaintedItem>

namespace lunko::host {

/// Draws with the software rasterizer, for a display that has no OpenGL at all.
class SoftwareCanvas final : public Canvas, private QObject {
public:
    explicit SoftwareCanvas(QQuickWindow& window);

    void releaseTextures() override { _rasterizer = {}; }
    Bitmap capture(const DrawList& list, Size size) override { return _rasterizer.render(list, size); }

private:
    struct Layer final : QQuickPaintedItem {
        Layer(QQuickWindow& window, double z);
        void paint(QPainter* painter) override;

        Bitmap picture;
    };

    void drawFrame();
    void drawLayer(Layer& layer, std::span<const DrawQuad> quads);

    QQuickWindow& _window;
    Rasterizer _rasterizer;
    Layer _beneath;
    Layer _overlay;
};

} // namespace lunko::host
