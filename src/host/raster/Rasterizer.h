#pragma once

#include "host/raster/MipLevel.h"
#include "runtime/display/DrawList.h"

#include <unordered_map>

namespace lunko::host {

/// Draws a frame in software as a GPU would: a pixel belongs to a quad when its centre does, and textures are
/// sampled bilinearly from the fitting mipmap. It keeps each texture unpacked for as long as the texture lives, so
/// use one rasterizer for many frames, and one for each thread.
class Rasterizer {
public:
    /// The frame over an opaque background.
    Bitmap render(const DrawList& list, Size size, Color background = 0x000000);
    /// The frame over what `target` holds.
    void draw(const DrawList& list, Bitmap& target);

private:
    struct Unpacked {
        std::weak_ptr<const Texture> texture;
        std::uint64_t revision = 0;
        std::vector<MipLevel> levels; ///< Made as they are needed.
    };

    /// None when the quad's texture has no pixels.
    const MipLevel* levelFor(const DrawQuad& quad);

    std::unordered_map<std::uint64_t, Unpacked> _textures;
};

} // namespace lunko::host
