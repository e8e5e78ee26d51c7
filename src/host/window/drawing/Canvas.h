#pragma once

#include "runtime/display/DrawList.h"

#include <span>

namespace lunko::host {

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
