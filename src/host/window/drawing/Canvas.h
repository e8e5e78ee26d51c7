#pragma once

#include "runtime/display/DrawList.h"

#include <span>

class QWindow;

namespace lunko::host {

/// In pixels of the display, which Qt's own measures are not on a dense one.
Size pixelSizeOf(const QWindow& window);

/// Puts the runtime's frame into a window whenever Qt draws it: the overlay above the window's items, the rest beneath.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void releaseTextures() = 0;
    virtual Bitmap capture(const DrawList& list, Size size) = 0;

protected:
    struct Frame {
        std::span<const DrawQuad> beneath;
        std::span<const DrawQuad> overlay;
    };

    /// Good until the next event. Empty when the stage fails to flatten, which is reported as an uncaught error.
    static Frame flattenStage();
};

} // namespace lunko::host
