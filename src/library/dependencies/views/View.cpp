/*
 * Stops or restarts frame clips throughout a display tree, and takes such trees apart. The pause
 * and resume methods share setClipsPlaying(), while removal works from the innermost children
 * outwards. Destruction uses the same removal before it releases the resources.
 */
#include "library/dependencies/views/View.h"

#include "runtime/display/FrameClip.h"

namespace lunko {
namespace {

void setClipsPlaying(DisplayObject* object, bool deep, bool isPlaying)
{
    if (const auto* container = dynamic_cast<Sprite*>(object); container && deep)
        for (const Ref<DisplayObject>& child : container->children())
            setClipsPlaying(child.get(), deep, isPlaying);
    // Checked apart from the container case, as an object may be both; without `deep` only the
    // object itself is affected.
    if (auto* clip = dynamic_cast<FrameClip*>(object))
        isPlaying ? clip->play() : clip->stop();
}

} // namespace

void View::pauseAllChildren(bool deep)
{
    for (const Ref<DisplayObject>& child : children())
        pauseChild(child, deep);
}

void View::pauseChild(const Ref<DisplayObject>& child, bool deep)
{
    setClipsPlaying(child.get(), deep, false);
}

void View::resumeAllChildren(bool deep)
{
    for (const Ref<DisplayObject>& child : children())
        resumeChild(child, deep);
}

void View::resumeChild(const Ref<DisplayObject>& child, bool deep)
{
    setClipsPlaying(child.get(), deep, true);
}

void View::stopAndRemoveChild(Ref<DisplayObject> child, bool deep)
{
    if (!child)
        return;
    if (const auto* container = dynamic_cast<Sprite*>(child.get()); container && deep)
        while (container->numChildren() > 0)
            stopAndRemoveChild(container->getChildAt(0), deep);
    // Not deep: after a deep removal no children remain, and after a shallow one theirs are left
    // as they were.
    pauseChild(child, false);
    child->removeFromParent();
}

void View::stopAndRemoveAllChildren(bool deep)
{
    while (numChildren() > 0)
        stopAndRemoveChild(getChildAt(0), deep);
}

void View::onAddedToStage()
{
    // The flag is set before init() runs, so a later return to the stage does not repeat it.
    if (!isDestroyed() && !std::exchange(_isInitialized, true))
        init();
}

void View::onDestroy()
{
    // Children go first, since a child may itself be a registered resource.
    stopAndRemoveAllChildren();
    _resources.destroy();
}

} // namespace lunko
