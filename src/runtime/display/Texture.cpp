/*
 * Keeps count of the memory that textures stand for and finds whether a point hits a drawing. Each
 * texture takes a fresh id and adds its bytes when made, and its destructor takes the same bytes
 * off again. The counters are atomic, so textures on different threads can share them.
 */
#include "runtime/display/Texture.h"

#include <algorithm>
#include <atomic>

namespace lunko {
namespace {

std::atomic<std::uint64_t> lastId;
std::atomic<std::size_t> livingBytes;

std::size_t bytesOf(Size size)
{
    // Starting with size_t keeps the product out of int: 32768 by 32768 needs 4 GiB.
    return std::size_t{4} * size.width * size.height;
}

} // namespace

Texture::Texture(Size size, Painter painter, Filter filter)
    : _id(++lastId), _size(size), _painter(std::move(painter)), _filter(filter)
{
    livingBytes += bytesOf(_size);
}

Texture::Texture(Bitmap bitmap) : Texture(bitmap.size, nullptr)
{
    // Copies of the painter share one bitmap, which lives as long as any of them.
    _painter = [pixels = std::make_shared<const Bitmap>(std::move(bitmap))] { return pixels; };
}

Texture::~Texture()
{
    livingBytes -= bytesOf(_size);
}

std::size_t Texture::totalBytes()
{
    return livingBytes;
}

Drawing Drawing::of(std::shared_ptr<const Texture> texture)
{
    // Read before the pointer is moved away below.
    const Size size = texture->size();
    return {.texture = std::move(texture), .frame = {0, 0, double(size.width), double(size.height)}};
}

bool Drawing::isHit(Point point) const
{
    if (!frame.contains(point))
        return false;
    if (!mask)
        return true;
    const Size cells = mask->cells;
    // With 10 cells over a width of 100, a point 37 in falls in column 3. The minimum catches
    // rounding at the far edge, and the frame check above has ruled out a width of 0.
    const int column = std::min(int((point.x - frame.x) / frame.width * cells.width), cells.width - 1);
    const int row = std::min(int((point.y - frame.y) / frame.height * cells.height), cells.height - 1);
    return mask->painted[std::size_t(row) * cells.width + column];
}

} // namespace lunko
