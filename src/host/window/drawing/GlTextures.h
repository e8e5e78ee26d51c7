#pragma once

#include "runtime/display/Texture.h"

#include <QOpenGLFunctions>
#include <optional>
#include <unordered_map>

namespace lunko::host {

/// The GPU's copies of textures. A copy is made when its texture is first drawn, and its mipmaps when it is first drawn
/// small; it goes with its texture, or when too much has lain unused. The OpenGL context must be current throughout.
class GlTextures : private QOpenGLFunctions {
public:
    GlTextures();
    ~GlTextures() { clear(); }

    /// None is plain white. A texture that cannot give its pixels is reported once and draws nothing.
    void bind(const Texture* texture, bool isMinified);
    /// For a frame that shows again what the last one did: its textures stay in use without being drawn.
    void keep(const Texture* texture);
    void endFrame();
    /// Ends a frame that was not drawn, letting nothing go; with copies to release, `endFrame` is for it.
    void passFrame() { ++_frame; }
    bool hasCopiesToRelease() const;
    void clear();

private:
    struct Copy {
        GLuint name = 0;
        std::weak_ptr<const Texture> source;
        Size size;
        std::optional<std::uint64_t> revision;
        std::uint64_t lastFrame = 0;
        GLint filter = 0;
        bool hasMipmaps = false;
    };

    Copy& bindCopy(const Texture& texture);
    void upload(Copy& copy, const Texture& texture);
    std::size_t idleBytes() const;
    void evictIdle();

    std::shared_ptr<const Texture> _white;
    std::unordered_map<std::uint64_t, Copy> _copies;
    std::uint64_t _frame = 0;
};

} // namespace lunko::host
