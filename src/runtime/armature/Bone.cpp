/*
 * Places a bone and its display, composing the armature's pose with what code sets. A display of
 * the rig stays plain data, which `draw`, `boundsIn` and `hitTestLocal` read directly, until its
 * slot holds an object, such as `display` makes on request; from then on they go through that
 * object. Getters that depend on the pose bring it up to date with `ensurePosed` first. Drawing
 * runs from the bone's own display to its nested bones, and hit tests run the other way.
 */
#include "runtime/armature/Bone.h"

#include "runtime/armature/Armature.h"
#include "runtime/core/Error.h"
#include "runtime/display/DrawList.h"
#include "runtime/display/Image.h"

namespace lunko {
namespace {

/// Has bounds and takes touches, and is not drawn.
class Area final : public Image {
public:
    using Image::Image;

private:
    void draw(DrawList&, const Matrix&, double) const override {}
};

Ref<Image> imageOf(const DisplayData& display)
{
    Ref<Image> image = display.isPainted ? make<Image>(display.drawing) : make<Area>(display.drawing);
    image->setColor(display.tint);
    return image;
}

} // namespace

// `_slots` is sized from `_data`, as `data` has been moved from by then, so `_data` must stay
// declared before `_slots`.
Bone::Bone(Armature& armature, std::shared_ptr<const BoneData> data)
    : _armature(&armature), _data(std::move(data)), _slots(_data->displays.size())
{
    setTouchable(_data->isTouchable);
}

Bone::~Bone()
{
    for (const Slot& slot : _slots)
        if (slot.object)
            disown(*slot.object);
    if (_replacement)
        disown(*_replacement);
}

const Ref<DisplayObject>& Bone::currentObject() const
{
    // `_replacement` is null until `setDisplay` is called, so a rig without displays and a slot
    // whose object was taken both answer null here.
    return _isReplaced || _slots.empty() || _slots[_slotIndex].isTaken ? _replacement : _slots[_slotIndex].object;
}

bool Bone::hasDisplay() const
{
    ensurePosed();
    return _isReplaced ? _replacement != nullptr : !_slots.empty() && !_slots[_slotIndex].isTaken;
}

Ref<DisplayObject> Bone::display()
{
    if (!hasDisplay())
        throw Error("The bone \"" + name() + "\" has no display");
    // After the check above, null can only mean an untaken slot that is still a plain drawing.
    if (!currentObject()) {
        Slot& slot = _slots[_slotIndex];
        slot.object = imageOf(_data->displays[_slotIndex]);
        adopt(*slot.object);
    }
    return currentObject();
}

void Bone::setDisplay(Ref<DisplayObject> display)
{
    if (display)
        adopt(*display);
    // Tested after `adopt`, since `releaseChild` resets `_replacement` when that very object
    // leaves this bone.
    if (_replacement)
        disown(*_replacement);
    _replacement = display;
    _isReplaced = true;
    if (display)
        announce(*display);
}

void Bone::releaseChild(DisplayObject& child)
{
    if (_replacement.get() == &child)
        _replacement.reset();
    // The slot keeps its object as a mark: were it reset, `shownDrawing` would take the slot for a
    // plain drawing and show the picture here again.
    for (Slot& slot : _slots)
        if (slot.object.get() == &child)
            slot.isTaken = true;
}

bool Bone::hasChildArmature() const
{
    ensurePosed();
    return dynamic_cast<Armature*>(currentObject().get()) != nullptr;
}

Ref<Armature> Bone::childArmature()
{
    if (!hasChildArmature())
        throw Error("The bone \"" + name() + "\" has no child armature");
    return std::static_pointer_cast<Armature>(currentObject());
}

void Bone::onDestroy()
{
    // Leaves `_isReplaced` set, so the rig's displays do not come back.
    setDisplay(nullptr);
}

Point Bone::globalPosition() const
{
    Point point;
    for (const DisplayObject* object = this; object && object != _armature; object = object->parent())
        point = object->toParent().map(point);
    return point;
}

void Bone::ensurePosed() const
{
    if (_armature)
        _armature->ensurePosed();
}

void Bone::show(int index)
{
    _isShowing = index >= 0;
    // An index past the slots keeps the old one: with two slots, 5 counts as showing but
    // `_slotIndex` stays. A negative index keeps it too, so `display` still has a slot to answer
    // from.
    if (_isShowing && static_cast<std::size_t>(index) < _slots.size())
        _slotIndex = index;
}

DisplayObject* Bone::shownObject() const
{
    return _isShowing ? currentObject().get() : nullptr;
}

const DisplayData* Bone::shownDrawing() const
{
    const bool isPlain = _isShowing && !_isReplaced && !_slots.empty() && !_slots[_slotIndex].object;
    return isPlain ? &_data->displays[_slotIndex] : nullptr;
}

Matrix Bone::toParent() const
{
    ensurePosed();
    // The pose stands on the left, so what code sets applies first, in the bone's own coordinates.
    return hasOwnTransform() ? _poseMatrix * DisplayObject::toParent() : _poseMatrix;
}

double Bone::opacity() const
{
    ensurePosed();
    return _isRemoved ? 0 : _pose.alpha * DisplayObject::opacity();
}

std::vector<DisplayObject*> Bone::contents() const
{
    ensurePosed();
    std::vector<DisplayObject*> objects;
    if (DisplayObject* object = shownObject())
        objects.push_back(object);
    objects.insert(objects.end(), _nested.begin(), _nested.end());
    return objects;
}

void Bone::draw(DrawList& list, const Matrix& toPixels, double opacity) const
{
    if (const DisplayData* display = shownDrawing()) {
        if (display->isPainted)
            list.add(display->drawing, toPixels, opacity, display->tint);
    } else if (const DisplayObject* object = shownObject()) {
        object->flatten(list, toPixels, opacity);
    }
    drawAll(_nested, list, toPixels, opacity);
}

void Bone::drawAll(const std::vector<Bone*>& bones, DrawList& list, const Matrix& toPixels, double opacity)
{
    for (const Bone* bone : bones)
        if (const double own = bone->opacity(); own > 0)
            bone->draw(list, toPixels * bone->toParent(), opacity * own);
}

Rect Bone::boundsIn(const Matrix& space) const
{
    Rect around{space.tx, space.ty};
    if (const DisplayData* display = shownDrawing())
        around = space.map(display->drawing.frame);
    else if (const DisplayObject* object = shownObject())
        around = around.united(boundsOf(*object, space));
    for (const Bone* bone : _nested)
        around = around.united(boundsOf(*bone, space));
    return around;
}

DisplayObject* Bone::hitTestLocal(Point point)
{
    if (DisplayObject* hit = hitTestAll(_nested, point))
        return hit;
    // A plain drawing has no object to return, so the bone itself is hit. An area counts too,
    // though `draw` skips it.
    if (const DisplayData* display = shownDrawing())
        return display->drawing.isHit(point) ? this : nullptr;
    DisplayObject* object = shownObject();
    return object ? object->hitTest(point) : nullptr;
}

DisplayObject* Bone::hitTestAll(const std::vector<Bone*>& bones, Point point)
{
    // Backwards, because `drawAll` paints later bones over earlier ones.
    for (auto bone = bones.rbegin(); bone != bones.rend(); ++bone)
        if (DisplayObject* hit = (*bone)->hitTest(point))
            return hit;
    return nullptr;
}

} // namespace lunko
