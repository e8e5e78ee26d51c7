#pragma once

#include "runtime/armature/ArmatureData.h"
#include "runtime/display/DisplayObject.h"

namespace lunko {

class Armature;

/// A place in an armature that animations move. It shows one display, and carries the bones nested in it.
///
/// What code sets, on the bone or on its display (position, alpha, visibility), composes with the pose and outlasts
/// every animation: a display at (0, 0) sits on its bone.
class Bone final : public DisplayObject {
public:
    Bone(Armature& armature, std::shared_ptr<const BoneData> data);
    ~Bone() override;

    const std::string& name() const { return _data->name; }

    /// What it shows; while an animation has it show nothing, what it shows at rest. Throws when it has no display.
    Ref<DisplayObject> display();
    bool hasDisplay() const;
    /// Takes the place of the rig's displays for good. Any display object will do, another bone's too; none empties it.
    void setDisplay(Ref<DisplayObject> display);

    /// Its display, which must be an armature.
    Ref<Armature> childArmature();
    bool hasChildArmature() const;

    /// Where it is now, in its armature's coordinates.
    Point globalPosition() const;

    Matrix toParent() const override;
    double opacity() const override;
    std::vector<DisplayObject*> contents() const override;

private:
    friend class Armature;

    void draw(DrawList& list, const Matrix& toPixels, double opacity) const override;
    Rect boundsIn(const Matrix& space) const override;
    DisplayObject* hitTestLocal(Point point) override;
    void releaseChild(DisplayObject& child) override;
    void onDestroy() override;

    static void drawAll(const std::vector<Bone*>& bones, DrawList& list, const Matrix& toPixels, double opacity);
    static DisplayObject* hitTestAll(const std::vector<Bone*>& bones, Point point);

    void ensurePosed() const;
    void show(int index);
    /// What is on show is an object, or a drawing of the rig that nobody has asked for as an object, or nothing.
    DisplayObject* shownObject() const;
    const DisplayData* shownDrawing() const;
    const Ref<DisplayObject>& currentObject() const;

    /// One of the rig's displays in this instance.
    struct Slot {
        Ref<DisplayObject> object;
        bool isTaken = false; ///< Code has moved it elsewhere.
    };

    Armature* _armature; ///< None once the armature has gone.
    std::shared_ptr<const BoneData> _data;
    Pose _pose;
    Matrix _poseMatrix;
    std::vector<Bone*> _nested;
    std::vector<Slot> _slots;
    Ref<DisplayObject> _replacement;
    int _slotIndex = 0;
    bool _isShowing = true;
    bool _isReplaced = false;
    bool _isRemoved = false;
};

} // namespace lunko
