#pragma once

#include <bit>
#include <cstdint>

namespace lunko::host {

/// The four bytes of a `Bitmap`'s pixel as one word, so that its channels are worked on together.
using Pixel = std::uint32_t;
static_assert(std::endian::native == std::endian::little, "Alpha is taken to be the top byte");

namespace pixel {

constexpr Pixel of(std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint32_t alpha)
{
    return red | green << 8 | blue << 16 | alpha << 24;
}

constexpr std::uint32_t alphaOf(Pixel value)
{
    return value >> 24;
}

/// The channels in four lanes of 16 bits, which leaves each the room to be multiplied by up to 256.
constexpr std::uint64_t LANES = 0x00FF00FF00FF00FF;
constexpr std::uint64_t HALVES = 0x0080008000800080;

constexpr std::uint64_t spread(Pixel value)
{
    return (value | std::uint64_t(value) << 24) & LANES;
}

/// Takes the top byte of each lane.
constexpr Pixel gather(std::uint64_t lanes)
{
    lanes = lanes >> 8 & LANES;
    return Pixel(lanes | lanes >> 24);
}

/// From `from` at a weight of 0 to `to` at 256.
constexpr Pixel mix(Pixel from, Pixel to, std::uint32_t weight)
{
    return gather(spread(from) * (256 - weight) + spread(to) * weight + HALVES);
}

/// Every channel times `factor` / 255.
constexpr Pixel fade(Pixel value, std::uint32_t factor)
{
    const std::uint64_t lanes = spread(value) * factor + HALVES;
    return gather(lanes + (lanes >> 8 & LANES));
}

/// Each channel times the same channel of `factors` / 255.
constexpr Pixel modulate(Pixel value, Pixel factors)
{
    Pixel result = 0;
    for (int shift = 0; shift < 32; shift += 8)
        result |= ((value >> shift & 0xFF) * (factors >> shift & 0xFF) + 127) / 255 << shift;
    return result;
}

constexpr Pixel average(Pixel a, Pixel b, Pixel c, Pixel d)
{
    return gather((spread(a) + spread(b) + spread(c) + spread(d)) * 64 + HALVES);
}

constexpr Pixel over(Pixel source, Pixel backdrop)
{
    return source + fade(backdrop, 255 - alphaOf(source));
}

} // namespace pixel

} // namespace lunko::host
