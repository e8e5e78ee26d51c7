/*
 * Turns quads into triangles and draws them with one shader program, in as few calls as their
 * order allows. Each draw first drops the quads that cannot be seen, gathers the others into
 * vertices and batches, then sets the OpenGL state and uploads the vertices, and last binds a
 * texture and draws for each batch. A context must be current from construction on.
 */
#include "host/window/drawing/GlQuadPainter.h"

#include <algorithm>
#include <cstddef>

namespace lunko::host {

namespace {

enum Attribute { POSITION, UV, TINT };

constexpr const char* VERTEX_SHADER = R"(
    attribute highp vec2 position;
    attribute highp vec2 uv;
    attribute lowp vec4 tint;
    uniform highp vec4 toClip;
    varying highp vec2 sampleAt;
    varying lowp vec4 factor;
    void main()
    {
        gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
        sampleAt = uv;
        factor = tint;
    })";

/// As in the software rasterizer, a smaller mipmap takes over once a pixel spans this many texels. OpenGL would change
/// at the square root of 2, which blurs; the shader's bias makes up the difference.
constexpr float MOST_TEXELS_A_PIXEL = 1.75f;

// The level of detail at 1.75 texels a pixel is log2(1.75), about 0.807. Less 0.307 that is 0.5,
// where OpenGL rounds to the next mipmap. A change of MOST_TEXELS_A_PIXEL needs a new bias here.
constexpr const char* FRAGMENT_SHADER = R"(
    uniform sampler2D picture;
    varying highp vec2 sampleAt;
    varying lowp vec4 factor;
    void main()
    {
        gl_FragColor = texture2D(picture, sampleAt, -0.307) * factor;
    })";

// Tests the extent of the quad's four corners along one axis. Touching the edge is not enough:
// origin -10 with across 10 and down 0 ends at 0 and is left out. A turned quad may pass though it
// misses the target, which costs only a needless draw.
bool overlaps(float origin, float across, float down, int extent)
{
    return origin + std::max(across, 0.f) + std::max(down, 0.f) > 0 &&
           origin + std::min(across, 0.f) + std::min(down, 0.f) < float(extent);
}

/// What cannot be seen is not drawn, so its texture is not unpacked either.
bool canBeSeen(const DrawQuad& quad, Size target)
{
    // The cross product of the two sides is zero when the quad has no area.
    return quad.alpha > 0 && quad.acrossX * quad.downY != quad.acrossY * quad.downX &&
           overlaps(quad.originX, quad.acrossX, quad.downX, target.width) &&
           overlaps(quad.originY, quad.acrossY, quad.downY, target.height);
}

bool isMinified(const DrawQuad& quad)
{
    if (!quad.texture || quad.texture->filter() != Texture::Filter::Mipmapped)
        return false;
    const auto exceeds = [](float texels, float x, float y) {
        // Squares save the root and make mirrored quads, with negative spans, count alike. 256
        // texels over 128 pixels exceed the limit, as 65536 > 50176; over 150 pixels they do not,
        // as 65536 < 68906.
        return texels * texels > MOST_TEXELS_A_PIXEL * MOST_TEXELS_A_PIXEL * (x * x + y * y);
    };
    const Size size = quad.texture->size();
    return exceeds((quad.u1 - quad.u0) * float(size.width), quad.acrossX, quad.acrossY) ||
           exceeds((quad.v1 - quad.v0) * float(size.height), quad.downX, quad.downY);
}

} // namespace

GlQuadPainter::GlQuadPainter() : QOpenGLFunctions(QOpenGLContext::currentContext())
{
    _program.addShaderFromSourceCode(QOpenGLShader::Vertex, VERTEX_SHADER);
    _program.addShaderFromSourceCode(QOpenGLShader::Fragment, FRAGMENT_SHADER);
    // Locations take effect only when the program is linked, so they are bound before.
    _program.bindAttributeLocation("position", POSITION);
    _program.bindAttributeLocation("uv", UV);
    _program.bindAttributeLocation("tint", TINT);
    _program.link();

    _attributes.create();
    _buffer.setUsagePattern(QOpenGLBuffer::StreamDraw);
    _buffer.create();
}

void GlQuadPainter::draw(std::span<const DrawQuad> quads, Size target, FirstRow firstRow)
{
    _vertices.clear();
    _batches.clear();
    for (const DrawQuad& quad : quads)
        if (canBeSeen(quad, target))
            gather(quad);
    if (_batches.empty())
        return;

    const QOpenGLVertexArrayObject::Binder binder(&_attributes);
    prepare(target, firstRow);
    for (const Batch& batch : _batches) {
        _textures.bind(batch.texture, batch.isMinified);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
}

void GlQuadPainter::gather(const DrawQuad& quad)
{
    const bool minified = isMinified(quad);
    // Only the last batch can grow, because blending depends on the drawing order: textures A, A,
    // B, A make three batches.
    if (_batches.empty() || _batches.back().texture != quad.texture || _batches.back().isMinified != minified)
        _batches.push_back({quad.texture, minified, int(_vertices.size()), 0});

    // Colours are multiplied by alpha here, as the blending expects, and rounded: 200 at alpha 128
    // gives 25727 / 255, so 100.
    const auto faded = [&](std::uint8_t channel) { return std::uint8_t((channel * quad.alpha + 127) / 255); };
    const std::array tint{faded(quad.red), faded(quad.green), faded(quad.blue), quad.alpha};
    const Vertex topLeft{quad.originX, quad.originY, quad.u0, quad.v0, tint};
    const Vertex topRight{topLeft.x + quad.acrossX, topLeft.y + quad.acrossY, quad.u1, quad.v0, tint};
    const Vertex bottomLeft{topLeft.x + quad.downX, topLeft.y + quad.downY, quad.u0, quad.v1, tint};
    const Vertex bottomRight{topRight.x + quad.downX, topRight.y + quad.downY, quad.u1, quad.v1, tint};
    // Two triangles that share the diagonal from top right to bottom left.
    _vertices.insert(_vertices.end(), {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight});
    _batches.back().vertexCount += 6;
}

void GlQuadPainter::prepare(Size target, FirstRow firstRow)
{
    glViewport(0, 0, target.width, target.height);
    // Qt's scene graph draws in the same context, so no state is taken for granted. Culling must
    // be off, since a mirrored quad or a flipped target turns the triangles round.
    for (const GLenum test : {GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST})
        glDisable(test);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // The source has its alpha multiplied in already; GL_SRC_ALPHA would darken it twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);

    const float down = firstRow == FirstRow::Top ? 1 : -1;
    _program.bind();
    // Scale in the first two numbers, offset in the others. With a height of 100 and the first row
    // at the top, y 0 goes to -1 and 100 to 1, so that row is the lowest in OpenGL's count;
    // otherwise the signs swap.
    _program.setUniformValue("toClip", 2.f / float(target.width), 2 * down / float(target.height), -1.f, -down);

    // The attribute offsets below refer to whichever buffer is bound when they are set.
    _buffer.bind();
    _buffer.allocate(_vertices.data(), int(_vertices.size() * sizeof(Vertex)));
    _program.setAttributeBuffer(POSITION, GL_FLOAT, offsetof(Vertex, x), 2, sizeof(Vertex));
    _program.setAttributeBuffer(UV, GL_FLOAT, offsetof(Vertex, u), 2, sizeof(Vertex));
    _program.setAttributeBuffer(TINT, GL_UNSIGNED_BYTE, offsetof(Vertex, premultipliedTint), 4, sizeof(Vertex));
    for (const Attribute attribute : {POSITION, UV, TINT})
        _program.enableAttributeArray(attribute);
}

} // namespace lunko::host
