#pragma once

#include "runtime/core/Handler.h"
#include "runtime/display/DrawList.h"

namespace lunko {

/// The port to the display.
class IScreen {
public:
    virtual ~IScreen() = default;

    /// In pixels, at the start. A host reports changes through `Stage::resize`.
    virtual Size size() const = 0;

    /// Makes ready to draw the display list, and then calls `ready` as an event of its own. By then the host has shown
    /// what the overlay holds, which is how a splash picture gets seen.
    virtual void acquireContext(Handler<> ready) = 0;
    /// Drops all GPU resources; textures are asked for their pixels again when next drawn.
    virtual void releaseContext() = 0;

    /// Draws the quads, on black, into a bitmap in place of the screen.
    virtual Bitmap capture(const DrawList& list, Size size) = 0;

    /// A text input has taken or lost the focus.
    virtual void setKeyboardWanted(bool isWanted) = 0;
};

} // namespace lunko
