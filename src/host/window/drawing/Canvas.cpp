#include "host/window/drawing/Canvas.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/Renderer.h"

#include <QWindow>

namespace lunko::host {

Size pixelSizeOf(const QWindow& window)
{
    const QSize pixels = window.size() * window.devicePixelRatio();
    return {pixels.width(), pixels.height()};
}

Canvas::Frame Canvas::flattenStage()
{
    try {
        const DrawList& list = runtime().renderer().flatten();
        const std::span quads(list.quads);
        return {quads.first(list.overlayStart), quads.subspan(list.overlayStart)};
    } catch (const std::exception& error) {
        runtime().loop().reportLater(Error(error.what()));
        return {};
    }
}

} // namespace lunko::host
