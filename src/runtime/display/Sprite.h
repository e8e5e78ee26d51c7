#pragma once

#include "runtime/display/DisplayObject.h"

#include <vector>

namespace lunko {

/// A container. Its children are drawn first to last; its empty space lets touches through.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Puts the child on top, taking it from wherever it was, and gives it back.
    template <class T>
    Ref<T> addChild(Ref<T> child)
    {
        insert(child, numChildren());
        return child;
    }

    /// Throws for an index outside 0 to `numChildren()`.
    template <class T>
    Ref<T> addChildAt(Ref<T> child, int index)
    {
        insert(child, index);
        return child;
    }

    /// Does nothing when it is not a child of this sprite.
    void removeChild(const Ref<DisplayObject>& child);
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    /// Throws for an index that no child has.
    const Ref<DisplayObject>& getChildAt(int index) const;
    /// -1 when it is not a child.
    int getChildIndex(const Ref<DisplayObject>& child) const;

    std::vector<DisplayObject*> contents() const override;

protected:
    void draw(DrawList& list, const Matrix& toPixels, double opacity) const override;
    Rect boundsIn(const Matrix& space) const override;
    DisplayObject* hitTestLocal(Point point) override;
    void releaseChild(DisplayObject& child) override;

private:
    void insert(Ref<DisplayObject> child, int index);

    std::vector<Ref<DisplayObject>> _children;
};

} // namespace lunko
