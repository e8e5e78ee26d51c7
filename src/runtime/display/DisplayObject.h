#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Signal.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Touch.h"

#include <span>
#include <vector>

namespace lunko {

struct DrawList;

/// A node of the display list. What is hidden or wholly transparent is not drawn, not touched and not in the bounds.
/// A parent holds its children; destroying an object takes it off its parent.
class DisplayObject : public virtual Object {
public:
    ~DisplayObject() override;

    Point position() const { return _position; }
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    void setPosition(Point position);
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setX(double x) { setPosition({x, _position.y}); }
    void setY(double y) { setPosition({_position.x, y}); }

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScale(double x, double y);
    void setScale(double scale) { setScale(scale, scale); }

    /// In degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);

    /// The point of the object that lies at its position, and around which it scales and turns.
    Point pivot() const { return _pivot; }
    void setPivot(Point pivot);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha);

    bool isVisible() const { return _isVisible; }
    void setVisible(bool isVisible) { _isVisible = isVisible; }

    /// An untouchable object lets touches through, with all that it holds.
    bool isTouchable() const { return _isTouchable; }
    void setTouchable(bool isTouchable) { _isTouchable = isTouchable; }

    /// Whether a mouse over it, or over something inside it, shows a pointing hand.
    bool usesHandCursor() const { return _usesHandCursor; }
    void setUsesHandCursor(bool usesHandCursor) { _usesHandCursor = usesHandCursor; }

    DisplayObject* parent() const { return _parent; }
    /// Does nothing without a parent.
    void removeFromParent();
    bool isOnStage() const;
    /// Whether it is this object or lies inside it.
    bool contains(const DisplayObject& other) const;

    /// Around what it shows now, in its parent's coordinates.
    Rect bounds() const { return boundsIn(toParent()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// The same in pixels of the stage.
    Rect stageBounds() const { return boundsIn(toStage()); }

    virtual Matrix toParent() const { return _toParent; }
    Matrix toStage() const;
    /// Its alpha as drawn, not counting its parents': 0 when hidden.
    virtual double opacity() const { return _isVisible ? _alpha : 0; }

    /// Appends its quads, given the map from its parent's coordinates to pixels.
    void flatten(DrawList& list, const Matrix& parentToPixels = {}, double parentOpacity = 1) const;
    /// The topmost visible, touchable thing at a point in its parent's coordinates, or none.
    DisplayObject* hitTest(Point pointInParent);
    /// All that is shown directly inside it, back to front: unlike a Sprite's children, an armature's bones too.
    virtual std::vector<DisplayObject*> contents() const { return {}; }

    Signal<TouchEvent&> touched;

protected:
    DisplayObject() = default;

    virtual void draw(DrawList& list, const Matrix& toPixels, double opacity) const = 0;
    /// Around what it shows, in the coordinates that the matrix leads to from its own.
    virtual Rect boundsIn(const Matrix& space) const = 0;
    virtual DisplayObject* hitTestLocal(Point point) = 0;

    /// Runs each time it comes onto the stage, by itself or with a parent.
    virtual void onAddedToStage() {}
    void onDestroy() override;

    /// For classes that hold display objects: the child's parent is this object from now on, until either `disown`
    /// or `releaseChild`. The caller keeps the child, then calls `announce`.
    void adopt(DisplayObject& child);
    void announce(DisplayObject& child) const;
    void disown(DisplayObject& child) const;
    /// The child is leaving: forget it.
    virtual void releaseChild(DisplayObject&) {}
    /// What a child adds to the bounds in the given space of this object.
    static Rect boundsOf(const DisplayObject& child, const Matrix& space);

    bool hasOwnTransform() const { return _hasOwnTransform; }

private:
    friend class Stage;

    void updateTransform();
    void enterStage();

    DisplayObject* _parent = nullptr;
    Matrix _toParent;
    double _alpha = 1;
    bool _isVisible = true;
    bool _hasOwnTransform = false;
    bool _isTouchable = true;
    bool _usesHandCursor = false;
    bool _isLayer = false;
    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
};

} // namespace lunko
