/*
 * Flattens the runtime's stage into quads for the canvases and remembers the last picture to tell
 * whether a new one differs. Both ways in survive a stage that fails to flatten, but only
 * flattenStage reports the error.
 */
#include "host/window/drawing/Canvas.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/Renderer.h"

#include <QWindow>
#include <algorithm>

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
        // Of ten quads with overlayStart 7, the first seven lie beneath and the last three above.
        return {quads.first(list.overlayStart), quads.subspan(list.overlayStart)};
    } catch (const std::exception& error) {
        runtime().loop().reportLater(Error(error.what()));
        return {};
    }
}

bool Canvas::hasPictureChanged()
{
    const DrawList* list = nullptr;
    try {
        list = &runtime().renderer().flatten();
    } catch (const std::exception&) {
        // Drawing the frame reports it.
        return true;
    }
    // A texture's address may come back for another texture, its id never does.
    const auto stateOf = [](const DrawQuad& quad) {
        // A quad without a texture counts as an unchanging one. The revision shows new contents in
        // the same texture.
        return quad.texture ? TextureState{quad.texture->id(), quad.texture->revision()} : TextureState{0, 0};
    };
    // Only the new list's textures are looked into; the remembered quads are merely compared, as
    // their textures may be gone.
    const bool isSame = _isPictureKnown && list->overlayStart == _overlayStart && list->quads == _quads &&
                        std::ranges::equal(list->quads, _textures, {}, stateOf);
    if (!isSame) {
        _quads = list->quads;
        _textures.clear();
        std::ranges::transform(list->quads, std::back_inserter(_textures), stateOf);
        _overlayStart = list->overlayStart;
        _isPictureKnown = true;
    }
    return !isSame;
}

} // namespace lunko::host
