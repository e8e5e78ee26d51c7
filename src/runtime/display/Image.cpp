/*
 * Draws, measures and hit-tests one drawing: its frame gives the bounds, while touches also heed
 * its mask, if it has one.
 */
#include "runtime/display/Image.h"

#include "runtime/display/DrawList.h"

namespace lunko {

void Image::draw(DrawList& list, const Matrix& toPixels, double opacity) const
{
    list.add(_drawing, toPixels, opacity, _color);
}

Rect Image::boundsIn(const Matrix& space) const
{
    return space.map(_drawing.frame);
}

DisplayObject* Image::hitTestLocal(Point point)
{
    return _drawing.isHit(point) ? this : nullptr;
}

} // namespace lunko
