#pragma once

#include "runtime/core/Signal.h"
#include "runtime/core/Units.h"
#include "runtime/display/DrawList.h"

namespace lunko {

class IScreen;
class Stage;

/// Turns the stage into frames. Frames pass only while it is started and has a GPU context; otherwise nothing moves,
/// and a host shows the overlay alone.
class Renderer : public Owner {
public:
    Renderer(IScreen& screen, Stage& stage);

    /// Asks for a GPU context, unless there is one or one is on its way. `contextCreated` follows.
    void requestContext();
    void disposeContext();
    bool hasContext() const { return _hasContext; }
    Signal<> contextCreated;

    /// Also asks for a context.
    void start();
    void stop();
    bool isRendering() const { return _isStarted && _hasContext; }

    /// Once a frame, after the tweens have moved, with the time since the previous frame.
    Signal<Seconds> enterFrame;

    /// A picture of what lies beneath the overlay.
    Bitmap capture(double scale = 1);

    /// For hosts: moves everything on by one frame, as an event.
    void advanceFrame();
    /// For hosts: what to draw now. Good until the next event.
    const DrawList& flatten();
    /// The size of the list that `flatten` gave last.
    std::size_t quadCount() const { return _list.quads.size(); }

private:
    void flattenBeneathOverlay(DrawList& list, const Matrix& toPixels) const;

    IScreen& _screen;
    Stage& _stage;
    DrawList _list;
    Milliseconds _lastFrameTime = 0;
    bool _isStarted = false;
    bool _hasContext = false;
    bool _isContextRequested = false;
};

} // namespace lunko
