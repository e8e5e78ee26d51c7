#pragma once

#include "host/window/drawing/GlTextures.h"
#include "runtime/display/DrawList.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <array>
#include <span>
#include <vector>

namespace lunko::host {

/// Draws quads from one vertex buffer, with one call for each run of quads that sample the same texture alike.
/// Its OpenGL context must be current whenever it is made, used or freed.
class GlQuadPainter : private QOpenGLFunctions {
public:
    /// Which edge of the picture comes first in the target: a window's is the bottom, a bitmap's the top.
    enum class FirstRow { Top, Bottom };

    GlQuadPainter();

    /// Over what the current framebuffer holds.
    void draw(std::span<const DrawQuad> quads, Size target, FirstRow firstRow);

    GlTextures& textures() { return _textures; }

private:
    struct Vertex {
        float x, y, u, v;
        std::array<std::uint8_t, 4> premultipliedTint;
    };

    struct Batch {
        const Texture* texture;
        bool isMinified;
        int firstVertex;
        int vertexCount;
    };

    void gather(const DrawQuad& quad);
    void prepare(Size target, FirstRow firstRow);

    GlTextures _textures;
    QOpenGLShaderProgram _program;
    QOpenGLVertexArrayObject _attributes;
    QOpenGLBuffer _buffer;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

} // namespace lunko::host
