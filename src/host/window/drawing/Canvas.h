#pragma once

#include "runtime/display/DrawList.h"

#include <cstdint>
#include <span>
#include <vector>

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

    /// Whether the stage's picture differs from what it was when last asked: other quads, places, tints, textures or
    /// texture contents. So a frame that would draw the same pixels need not be drawn.
    bool hasPictureChanged();
    /// The next question is answered yes, as after the window's pixels were lost.
    void forgetPicture() { _isPictureKnown = false; }
    /// A frame went by without being drawn, since it showed what the window shows.
    virtual void passFrame() {}

protected:
    struct Frame {
        std::span<const DrawQuad> beneath;
        std::span<const DrawQuad> overlay;
    };

    /// Good until the next event. Empty when the stage fails to flatten, which is reported as an uncaught error.
    static Frame flattenStage();

private:
    struct TextureState {
        std::uint64_t id;
        std::uint64_t revision;

        bool operator==(const TextureState&) const = default;
    };

    std::vector<DrawQuad> _quads;
    std::vector<TextureState> _textures;
    std::size_t _overlayStart = 0;
    bool _isPictureKnown = false;
};

} // namespace lunko::host
