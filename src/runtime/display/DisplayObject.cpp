/*
 * Keeps a node's transform and its link to its parent, and walks the tree both ways. Setters for
 * position, scale, rotation and pivot rebuild one stored matrix, which drawing multiplies on the
 * way down and hit tests invert. A holder calls `adopt`, stores the child, then calls `announce`,
 * which notifies the child's branch if the holder is on the stage.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/core/Error.h"

#include <algorithm>

namespace lunko {

DisplayObject::~DisplayObject() = default;

void DisplayObject::setPosition(Point position)
{
    _position = position;
    updateTransform();
}

void DisplayObject::setScale(double x, double y)
{
    _scale = {x, y};
    updateTransform();
}

void DisplayObject::setRotation(double degrees)
{
    _rotation = degrees;
    updateTransform();
}

void DisplayObject::setPivot(Point pivot)
{
    _pivot = pivot;
    updateTransform();
}

void DisplayObject::setAlpha(double alpha)
{
    _alpha = std::clamp(alpha, 0.0, 1.0);
}

void DisplayObject::updateTransform()
{
    // The right-hand matrix acts first and moves the pivot to the origin. With pivot (10, 0),
    // scale 2 and position (100, 50), the local point (10, 0) lands on (100, 50) at any rotation.
    _toParent = Matrix::compose(_position, _scale, _rotation) * Matrix::compose(_pivot * -1);
    _hasOwnTransform = true;
}

Matrix DisplayObject::toStage() const
{
    return _parent ? _parent->toStage() * toParent() : toParent();
}

void DisplayObject::removeFromParent()
{
    // The link is cut before the parent is told, so a nested call finds no parent and does
    // nothing.
    if (DisplayObject* parent = std::exchange(_parent, nullptr))
        parent->releaseChild(*this);
}

bool DisplayObject::isOnStage() const
{
    // The answer comes from the topmost ancestor, which must be marked as a layer.
    return _parent ? _parent->isOnStage() : _isLayer;
}

bool DisplayObject::contains(const DisplayObject& other) const
{
    return &other == this || (other._parent && contains(*other._parent));
}

void DisplayObject::flatten(DrawList& list, const Matrix& parentToPixels, double parentOpacity) const
{
    // Opacities multiply on the way down: 0.5 inside 0.5 is drawn at 0.25. At 0 the whole branch
    // is skipped.
    if (const double own = opacity(); own > 0)
        draw(list, parentToPixels * toParent(), parentOpacity * own);
}

DisplayObject* DisplayObject::hitTest(Point pointInParent)
{
    if (!_isTouchable || opacity() <= 0)
        return nullptr;
    // A matrix without an inverse, as with a scale of 0, gives no hit.
    const std::optional<Matrix> fromParent = toParent().inverted();
    return fromParent ? hitTestLocal(fromParent->map(pointInParent)) : nullptr;
}

Rect DisplayObject::boundsOf(const DisplayObject& child, const Matrix& space)
{
    return child.opacity() > 0 ? child.boundsIn(space * child.toParent()) : Rect{};
}

void DisplayObject::onDestroy()
{
    removeFromParent();
}

void DisplayObject::adopt(DisplayObject& child)
{
    // Checked before anything changes, so a refused child keeps its old parent. A cycle would make
    // walks such as `toStage` endless.
    if (child.contains(*this))
        throw Error("A display object cannot be put inside itself");
    child.removeFromParent();
    child._parent = this;
}

void DisplayObject::announce(DisplayObject& child) const
{
    if (isOnStage())
        child.enterStage();
}

void DisplayObject::disown(DisplayObject& child) const
{
    // The child may already belong to another parent, whose link must stay.
    if (child._parent == this)
        child._parent = nullptr;
}

void DisplayObject::enterStage()
{
    // What the object adds to itself in the notice is announced as it is added.
    const std::vector<DisplayObject*> inside = contents();
    onAddedToStage();
    // The notice may have taken some of these objects away, so only those still held here are
    // told.
    for (DisplayObject* object : inside)
        if (object->_parent == this)
            object->enterStage();
}

} // namespace lunko
