#pragma once

#include "library/util/DestroyableList.h"
#include "runtime/display/Sprite.h"

namespace lunko {

/// A screen, or a part of one. Every view is a display container. Interfaces of views derive from this virtually.
class IView : public Sprite {
public:
    /// Stops and starts the frame clips inside. Armatures, sounds and timers run on.
    virtual void pause() = 0;
    virtual void resume() = 0;

    /// Takes the object off its parent, whichever that is; nothing for none. `deep` also empties every container inside
    /// it. An armature's bones are not its children, so an armature stays whole.
    virtual void stopAndRemoveChild(Ref<DisplayObject> child, bool deep = true) = 0;
};

/// Owns the resources that are registered with it. Destroying it dismantles its children, then destroys those
/// resources, last registered first; the view itself stays in its parent.
class View : public virtual IView {
public:
    void pause() override { pauseAllChildren(); }
    void resume() override { resumeAllChildren(); }
    void stopAndRemoveChild(Ref<DisplayObject> child, bool deep = true) override;

    void pauseAllChildren(bool deep = true);
    void pauseChild(const Ref<DisplayObject>& child, bool deep = true);
    void resumeAllChildren(bool deep = true);
    void resumeChild(const Ref<DisplayObject>& child, bool deep = true);
    void stopAndRemoveAllChildren(bool deep = true);

protected:
    /// Gives the resource back: `_armature = addResourceToDestroy(_assets->getPooledArmature("menu"));`
    template <class T>
    Ref<T> addResourceToDestroy(Ref<T> resource)
    {
        return _resources.add(std::move(resource));
    }

    /// Runs once, the first time that the view comes onto the stage.
    virtual void init() {}
    void onAddedToStage() override;
    void onDestroy() override;

private:
    DestroyableList _resources;
    bool _isInitialized = false;
};

} // namespace lunko
