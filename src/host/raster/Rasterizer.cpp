/*
 * Paints the quads of a list in order, each over what is already there, with colours multiplied by
 * their alpha. Inverting a quad's two sides tells how far across and down it each pixel lies; this
 * limits the pixels painted and, scaled to the texture, gives fixed-point places that are stepped
 * along each row. Rows that run along the texels take a quicker path that fills repeated texels at
 * once. Textures are unpacked on first use or after a change, and dropped at the start of a draw
 * once they have died.
 */
#include "host/raster/Rasterizer.h"

#include <cmath>
#include <cstring>

namespace lunko::host {

namespace {

/// A smaller mipmap takes over once a pixel spans this many texels.
constexpr double MOST_TEXELS_A_PIXEL = 1.75;

/// A place on a texture, in 65536ths of a texel from the centre of the first.
using Fixed = std::int64_t;

// The limit keeps the whole texels within an int and the product far within 64 bits.
Fixed toFixed(double texels)
{
    return Fixed(std::clamp(texels, -1e9, 1e9) * 65536);
}

// The shift rounds down below zero too: half a texel before the first centre is -32768, which
// gives texel -1 and a weight of 128.
int texelOf(Fixed place)
{
    return int(place >> 16);
}

std::uint32_t weightOf(Fixed place)
{
    return place >> 8 & 0xFF;
}

struct Span {
    int begin;
    int end;
};

/// The pixels of `limit` whose centres lie between two edges.
Span between(double edge, double otherEdge, Span limit)
{
    // A centre exactly on an edge belongs to the span that begins there, so spans that share an
    // edge neither overlap nor leave a gap. Edges at 1.2 and 3.5 give begin 1 and end 3, the
    // pixels 1 and 2. Clamping comes before the conversion, as a far edge may not fit an int.
    const auto firstFrom = [&](double place) {
        return int(std::clamp<double>(std::ceil(place - 0.5), limit.begin, limit.end));
    };
    return {firstFrom(std::min(edge, otherEdge)), firstFrom(std::max(edge, otherEdge))};
}

/// A value that changes evenly over the screen.
struct Gradient {
    double atOrigin, perX, perY;

    double at(int x, int y) const { return atOrigin + perX * (x + 0.5) + perY * (y + 0.5); }
    Gradient mappedTo(double from, double to) const
    {
        return {from + atOrigin * (to - from), perX * (to - from), perY * (to - from)};
    }

    /// The part of a span of row `y` where the value is from 0 to 1.
    Span narrow(Span span, int y) const
    {
        const double atLeft = atOrigin + perY * (y + 0.5);
        // Solves for the places where the value is 0 and 1. They swap when it falls to the right,
        // which between() puts in order.
        if (perX != 0)
            return between(-atLeft / perX, (1 - atLeft) / perX, span);
        // The value is the same along the whole row, so the span is in or out as one.
        return atLeft >= 0 && atLeft < 1 ? span : Span{0, 0};
    }
};

// Negative for a mirrored quad, and 0 when the sides are parallel and cannot be inverted.
double areaOf(const DrawQuad& quad)
{
    return double(quad.acrossX) * quad.downY - double(quad.acrossY) * quad.downX;
}

// The quad's bounds along one axis. Its corners are the origin with either, both or none of the
// sides added, so the least takes just the negative sides and the greatest just the positive ones.
Span coveredRange(double origin, double across, double down, int side)
{
    return between(origin + std::min(across, 0.0) + std::min(down, 0.0),
                   origin + std::max(across, 0.0) + std::max(down, 0.0), {0, side});
}

// Copied, because a byte pointer may not be read as one to a word.
Pixel load(const std::uint8_t* bytes)
{
    Pixel value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void store(std::uint8_t* bytes, Pixel value)
{
    std::memcpy(bytes, &value, sizeof value);
}

void fill(std::uint8_t* out, int count, Pixel color)
{
    const Pixel four[] = {color, color, color, color};
    for (; count >= 4; count -= 4, out += sizeof four)
        std::memcpy(out, four, sizeof four);
    for (; count > 0; --count, out += sizeof color)
        store(out, color);
}

// An opaque colour is written without reading what is beneath, and a colour of 0 would change
// nothing.
inline void blend(std::uint8_t* out, int count, Pixel color)
{
    if (pixel::alphaOf(color) == 255) {
        fill(out, count, color);
    } else if (color != 0) {
        for (; count > 0; --count, out += sizeof color)
            store(out, pixel::over(color, load(out)));
    }
}

/// Paints one quad, row by row.
class QuadPainter {
public:
    // Keeps references to the quad and the target, so both must outlive the painter. The quad's
    // area must not be 0, as it is divided by.
    QuadPainter(const DrawQuad& quad, Bitmap& target)
        : _quad(quad), _target(target), _tint(pixel::fade(pixel::of(quad.red, quad.green, quad.blue, 255), quad.alpha)),
          _columns(coveredRange(quad.originX, quad.acrossX, quad.downX, target.size.width)),
          _rows(coveredRange(quad.originY, quad.acrossY, quad.downY, target.size.height))
    {
        const double area = areaOf(quad);
        const double x = quad.originX;
        const double y = quad.originY;
        // A quad at 10, 0 with sides 20, 0 and 0, 10 has an area of 200. Then _across is -0.5 at
        // the origin and rises by 0.05 a pixel, which makes 0 at x = 10 and 1 at x = 30.
        _across = {(y * quad.downX - x * quad.downY) / area, quad.downY / area, -quad.downX / area};
        _down = {(x * quad.acrossY - y * quad.acrossX) / area, -quad.acrossY / area, quad.acrossX / area};
    }

    bool isOnScreen() const { return _columns.begin < _columns.end && _rows.begin < _rows.end; }

    void paintPlain()
    {
        forEachRow([&](std::uint8_t* out, int count, int, int) { blend(out, count, _tint); });
    }

    void paint(const MipLevel& level)
    {
        const auto [width, height] = level.size();
        // Places count from the centre of the first texel, which lies half a texel inside the
        // edge. A width of 64 used in full runs from -0.5 to 63.5.
        const Gradient u = _across.mappedTo(double(_quad.u0) * width - 0.5, double(_quad.u1) * width - 0.5);
        const Gradient v = _down.mappedTo(double(_quad.v0) * height - 0.5, double(_quad.v1) * height - 0.5);
        const Fixed stepU = toFixed(u.perX);
        const Fixed stepV = toFixed(v.perX);
        forEachRow([&](std::uint8_t* out, int count, int x, int y) {
            const Fixed firstU = toFixed(u.at(x, y));
            const Fixed firstV = toFixed(v.at(x, y));
            // A row that stays on one texel place goes here as well, since paintLevelRow() divides
            // by the step.
            if (stepV != 0 || stepU == 0)
                paintSlanted(level, out, count, firstU, firstV, stepU, stepV);
            else if (stepU > 0)
                paintLevelRow<false>(level, out, count, firstU, firstV, stepU);
            else
                paintLevelRow<true>(level, out, count, firstU + (count - 1) * stepU, firstV, -stepU);
        });
    }

private:
    void forEachRow(const auto& paintRow)
    {
        const bool isUpright = _quad.acrossY == 0 && _quad.downX == 0;
        for (int y = _rows.begin; y < _rows.end; ++y) {
            // An upright quad fills its bounds, so each row has the same columns. Otherwise both
            // gradients cut the row down to the part inside the quad.
            const auto [begin, end] = isUpright ? _columns : _down.narrow(_across.narrow(_columns, y), y);
            if (begin < end)
                paintRow(&_target.pixels[4 * (std::size_t(y) * _target.size.width + begin)], end - begin, begin, y);
        }
    }

    Pixel tinted(Pixel color) const
    {
        // The AND is 255 only when all three are. For a white quad just the alpha is left to
        // apply, which fade() does to the four channels together.
        if ((_quad.red & _quad.green & _quad.blue) != 255)
            return pixel::modulate(color, _tint);
        return _quad.alpha == 255 ? color : pixel::fade(color, _quad.alpha);
    }

    static Pixel sample(const Pixel* upper, const Pixel* lower, int width, Fixed u, Fixed v)
    {
        // Places beyond the texture take the colour of its edge.
        const int left = std::clamp(texelOf(u), 0, width - 1);
        const int right = std::clamp(texelOf(u) + 1, 0, width - 1);
        if (upper[left] == upper[right] && upper[left] == lower[left] && upper[left] == lower[right])
            return upper[left];
        return pixel::mix(pixel::mix(upper[left], upper[right], weightOf(u)),
                          pixel::mix(lower[left], lower[right], weightOf(u)), weightOf(v));
    }

    void paintSlanted(const MipLevel& level, std::uint8_t* out, int count, Fixed u, Fixed v, Fixed stepU,
                      Fixed stepV) const
    {
        const int width = level.size().width;
        for (; count > 0; --count, out += sizeof(Pixel), u += stepU, v += stepV) {
            if (const Pixel color = sample(level.row(texelOf(v)), level.row(texelOf(v) + 1), width, u, v))
                blend(out, 1, tinted(color));
        }
    }

    /// A row of pixels that runs along a row of texels: wherever those repeat, one sample serves many pixels.
    template <bool IS_MIRRORED>
    void paintLevelRow(const MipLevel& level, std::uint8_t* out, int count, Fixed u, Fixed v, Fixed step) const
    {
        const int width = level.size().width;
        const Pixel* upper = level.row(texelOf(v));
        const Pixel* lower = level.row(texelOf(v) + 1);
        const std::uint8_t* upperRuns = level.runs(texelOf(v));
        const std::uint8_t* lowerRuns = level.runs(texelOf(v) + 1);
        for (int done = 0; done < count;) {
            const int texel = std::clamp(texelOf(u), 0, width - 1);
            const int run = std::min(upperRuns[texel], lowerRuns[texel]);
            // Up to the last texel of the run, a sample's left and right texels are the same in
            // both rows, so the colour is too. From texel 2 with a run of 5 and a step of half a
            // texel, 10 pixels are alike, the last at 6.5.
            const Fixed runLeft = (Fixed(texel + run) << 16) - u;
            // At least one pixel is done each time, so the loop ends even where nothing repeats.
            const int alike = runLeft > step ? int(std::min<Fixed>(runLeft / step, count - done)) : 1;
            // A mirrored row is walked from its right end with a positive step. With 3 of 10
            // pixels done, the next 4 alike are pixels 3 to 6.
            const int first = IS_MIRRORED ? count - done - alike : done;
            blend(out + first * sizeof(Pixel), alike, tinted(sample(upper, lower, width, u, v)));
            done += alike;
            u += alike * step;
        }
    }

    const DrawQuad& _quad;
    Bitmap& _target;
    Pixel _tint;
    Span _columns;
    Span _rows;
    Gradient _across; ///< From 0 on the quad's left edge to 1 on its right.
    Gradient _down;
};

} // namespace

Bitmap Rasterizer::render(const DrawList& list, Size size, Color background)
{
    Bitmap frame(size);
    fill(frame.pixels.data(), size.width * size.height,
         pixel::of(background >> 16 & 0xFF, background >> 8 & 0xFF, background & 0xFF, 255));
    draw(list, frame);
    return frame;
}

void Rasterizer::draw(const DrawList& list, Bitmap& target)
{
    std::erase_if(_textures, [](const auto& entry) { return entry.second.texture.expired(); });
    for (const DrawQuad& quad : list.quads) {
        // Besides 0, this turns away areas that are infinite or not a number, which also covers
        // sides that are.
        if (quad.alpha == 0 || !std::isnormal(areaOf(quad)) || !std::isfinite(quad.originX + quad.originY))
            continue;
        QuadPainter painter(quad, target);
        if (!painter.isOnScreen())
            continue;
        if (!quad.texture)
            painter.paintPlain();
        else if (const MipLevel* level = levelFor(quad))
            painter.paint(*level);
    }
}

const MipLevel* Rasterizer::levelFor(const DrawQuad& quad)
{
    const Texture& texture = *quad.texture;
    Unpacked& unpacked = _textures[texture.id()];
    // A new entry has no levels and a changed texture has another revision. Both start over, so
    // smaller levels of old pixels go too. A texture without pixels is asked again for the next
    // quad.
    if (unpacked.levels.empty() || unpacked.revision != texture.revision()) {
        unpacked = {texture.weak_from_this(), texture.revision()};
        const std::shared_ptr<const Bitmap> bitmap = texture.pixels();
        if (!bitmap || bitmap->pixels.empty())
            return nullptr;
        unpacked.levels.emplace_back(*bitmap);
    }

    std::vector<MipLevel>& levels = unpacked.levels;
    const auto texelsAPixel = [&](Size size) {
        // Texels along a side over the side's length in pixels; the denser direction decides.
        return std::max(std::abs(quad.u1 - quad.u0) * size.width / std::hypot(quad.acrossX, quad.acrossY),
                        std::abs(quad.v1 - quad.v0) * size.height / std::hypot(quad.downX, quad.downY));
    };
    std::size_t index = 0;
    // For 256 texels over 64 pixels the levels have 4, 2 and 1 texels a pixel, so the third is
    // chosen. Missing levels are made from the last one on the way.
    while (texture.filter() == Texture::Filter::Mipmapped && levels[index].size() != Size{1, 1} &&
           texelsAPixel(levels[index].size()) > MOST_TEXELS_A_PIXEL) {
        if (++index == levels.size())
            levels.push_back(levels.back().halved());
    }
    // Valid until the next call, which may grow or replace the levels.
    return &levels[index];
}

} // namespace lunko::host
