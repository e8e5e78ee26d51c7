/*
 * Drives the frame clock and gathers the stage into lists of quads. A context request ends in a
 * callback that sets the state and restarts the clock; from then on, if started, advanceFrame
 * moves tweens and listeners, and flatten collects the result. The layers are gathered bottom up,
 * since the order of the quads is the order of drawing.
 */
#include "runtime/display/Renderer.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/System.h"
#include "runtime/display/Screen.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Tween.h"

#include <cmath>

namespace lunko {

Renderer::Renderer(IScreen& screen, Stage& stage) : _screen(screen), _stage(stage) {}

void Renderer::requestContext()
{
    // The exchange also marks the request as pending, so a second call before the callback asks
    // for nothing.
    if (_hasContext || std::exchange(_isContextRequested, true))
        return;
    _screen.acquireContext({this, [this] {
                                _isContextRequested = false;
                                _hasContext = true;
                                // Leaves the wait for the context out of the first frame's elapsed
                                // time.
                                _lastFrameTime = runtime().now();
                                contextCreated();
                            }});
}

void Renderer::disposeContext()
{
    if (std::exchange(_hasContext, false))
        _screen.releaseContext();
}

void Renderer::start()
{
    // Only a real start resets the clock; calling it again while started loses no time.
    if (!std::exchange(_isStarted, true))
        _lastFrameTime = runtime().now();
    requestContext();
    runtime().system().wake();
}

void Renderer::stop()
{
    _isStarted = false;
}

void Renderer::advanceFrame()
{
    if (!isRendering())
        return;
    const Milliseconds now = runtime().now();
    const Seconds elapsed = (now - std::exchange(_lastFrameTime, now)) / 1000;
    runtime().loop().dispatch([&] {
        runtime().tweens().advance(elapsed);
        enterFrame(elapsed);
    });
}

const DrawList& Renderer::flatten()
{
    _list.clear();
    if (isRendering())
        flattenBeneathOverlay(_list, {});
    // This is 0 when not rendering, as nothing lies beneath the overlay then.
    _list.overlayStart = _list.quads.size();
    _stage.overlay().flatten(_list);
    return _list;
}

Bitmap Renderer::capture(double scale)
{
    // A list of its own leaves the one that flatten returned, and quadCount, untouched.
    DrawList list;
    flattenBeneathOverlay(list, Matrix::compose({}, {scale, scale}));
    list.overlayStart = list.quads.size();
    const Size size = _stage.size();
    return _screen.capture(list, {int(std::lround(size.width * scale)), int(std::lround(size.height * scale))});
}

void Renderer::flattenBeneathOverlay(DrawList& list, const Matrix& toPixels) const
{
    _stage.videoPlane().flatten(list, toPixels);
    _stage.displayList().flatten(list, toPixels);
    _stage.windows().flatten(list, toPixels);
}

} // namespace lunko
