/*
 * Keeps an ordered list of children and passes drawing, bounds and hit tests on to them. The list
 * owns the children, while each child's parent link points back, so adopt and disown must go along
 * with changes to the list. Removal goes through the child's removeFromParent, and releaseChild
 * drops the entry here. Drawing runs forwards through the list and hit testing backwards, so the
 * child seen on top is touched first.
 */
#include "runtime/display/Sprite.h"

#include "runtime/core/Error.h"

#include <algorithm>

namespace lunko {

Sprite::~Sprite()
{
    // Children may outlive the sprite through other references, so they must not keep it as their
    // parent.
    for (const Ref<DisplayObject>& child : _children)
        disown(*child);
}

void Sprite::insert(Ref<DisplayObject> child, int index)
{
    if (!child)
        throw Error("There is no display object to add");
    if (index < 0 || index > numChildren())
        throw Error("Invalid child index " + std::to_string(index));

    // Read before adopt, because afterwards the parent no longer tells a move within this sprite
    // from an arrival.
    const bool isOnlyMoving = child->parent() == this;
    adopt(*child);
    // The index was checked before adopt, which may have taken the child out of this very list.
    // Adding one of three children again at 3 finds two left, so it goes in at 2.
    _children.insert(_children.begin() + std::min(index, numChildren()), child);
    if (!isOnlyMoving)
        announce(*child);
}

void Sprite::removeChild(const Ref<DisplayObject>& child)
{
    if (child && child->parent() == this)
        child->removeFromParent();
}

void Sprite::removeChildren()
{
    // The list is emptied first, and the temporary keeps the children alive until the loop ends.
    for (const Ref<DisplayObject>& child : std::exchange(_children, {}))
        disown(*child);
}

void Sprite::releaseChild(DisplayObject& child)
{
    // From the top, where things most often come and go.
    const auto found = std::find_if(_children.rbegin(), _children.rend(),
                                    [&](const Ref<DisplayObject>& held) { return held.get() == &child; });
    // The base of a reverse iterator lies one past its element, hence the step before converting.
    if (found != _children.rend())
        _children.erase(std::next(found).base());
}

const Ref<DisplayObject>& Sprite::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        throw Error("Invalid child index " + std::to_string(index));
    return _children[index];
}

int Sprite::getChildIndex(const Ref<DisplayObject>& child) const
{
    const auto found = std::ranges::find(_children, child);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

std::vector<DisplayObject*> Sprite::contents() const
{
    std::vector<DisplayObject*> objects;
    for (const Ref<DisplayObject>& child : _children)
        objects.push_back(child.get());
    return objects;
}

void Sprite::draw(DrawList& list, const Matrix& toPixels, double opacity) const
{
    for (const Ref<DisplayObject>& child : _children)
        child->flatten(list, toPixels, opacity);
}

Rect Sprite::boundsIn(const Matrix& space) const
{
    // An empty rectangle at the sprite's mapped origin. It is the answer when no child has any
    // area, and the first child with area replaces it.
    Rect around{space.tx, space.ty};
    for (const Ref<DisplayObject>& child : _children)
        around = around.united(boundsOf(*child, space));
    return around;
}

DisplayObject* Sprite::hitTestLocal(Point point)
{
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (DisplayObject* hit = (*child)->hitTest(point))
            return hit;
    return nullptr;
}

} // namespace lunko
