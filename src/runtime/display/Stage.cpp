/*
 * Holds the four layers and turns the host's input into events for display objects. When a touch
 * begins, the hit object and its ancestors are recorded under the finger, and later phases go to
 * that record instead of hit testing again. Typing goes to the focused object. Touch paths and
 * focus are weak references, so neither keeps an object alive, and both are checked against the
 * stage when used.
 */
#include "runtime/display/Stage.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/Screen.h"

namespace lunko {

Stage::Stage(IScreen& screen) : _screen(screen), _size(screen.size())
{
    for (Ref<Sprite>& layer : _layers) {
        layer = make<Sprite>();
        layer->_isLayer = true;
    }
}

DisplayObject* Stage::hitTest(Point position) const
{
    // From the top layer down, so the overlay gets the first chance.
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer)
        if (DisplayObject* hit = (*layer)->hitTest(position))
            return hit;
    return nullptr;
}

void Stage::resize(Size size)
{
    // The exchange stores the new size before listeners run, and an unchanged size raises no
    // event.
    if (std::exchange(_size, size) != size)
        runtime().loop().dispatch(resized);
}

void Stage::touch(TouchPhase phase, Point position, int finger)
{
    // The parameters are captured by reference, so the event has to run before this call returns.
    runtime().loop().dispatch([&] {
        if (phase == TouchPhase::Began) {
            DisplayObject* target = hitTest(position);
            // A touch within the focused object keeps the focus; one that hits nothing clears it.
            if (const DisplayObject* focused = focus(); !focused || !target || !focused->contains(*target))
                setFocus(nullptr);

            // Replaces what the finger left behind. If nothing was hit the path stays empty, and
            // the later phases reach no object.
            auto& path = _touchPaths[finger] = {};
            for (DisplayObject* object = target; object; object = object->parent())
                path.emplace_back(refTo(object));
        }

        // A move or an end without a beginning has no entry and is dropped.
        const auto found = _touchPaths.find(finger);
        if (found == _touchPaths.end())
            return;
        // A copy, since the entry is erased below when the touch ends and handlers may start new
        // touches.
        const auto began = found->second;
        const DisplayObject* releaseTarget = nullptr;
        if (phase == TouchPhase::Ended) {
            _touchPaths.erase(found);
            releaseTarget = hitTest(position);
        }
        deliver(phase, position, began);
        if (releaseTarget)
            releasedOver(*releaseTarget);
    });
}

void Stage::deliver(TouchPhase phase, Point position, const std::vector<std::weak_ptr<DisplayObject>>& began)
{
    // The event's path is a view of this vector, so it is good only until deliver returns. Objects
    // that have died or left the stage since the touch began are left out.
    std::vector<DisplayObject*> path;
    for (const auto& entry : began)
        if (const Ref<DisplayObject> object = entry.lock(); object && object->isOnStage())
            path.push_back(object.get());

    TouchEvent event{phase, position, path};
    for (DisplayObject* object : path) {
        object->touched(event);
        if (event.isPropagationStopped)
            break;
    }
}

DisplayObject* Stage::focus() const
{
    const Ref<DisplayObject> object = _focus.lock();
    // An object off the stage does not count as focused, though _focus still refers to it.
    return object && object->isOnStage() ? object.get() : nullptr;
}

void Stage::setFocus(DisplayObject* object)
{
    const Ref<DisplayObject> previous = _focus.lock();
    if (previous.get() != object) {
        // Stored before either side is told, so focus() already gives the new object in both
        // callbacks. The old one hears first.
        _focus = object ? refTo(object) : nullptr;
        if (auto* target = dynamic_cast<IKeyboardTarget*>(previous.get()))
            target->onFocusChanged(false);
        if (auto* target = dynamic_cast<IKeyboardTarget*>(object))
            target->onFocusChanged(true);
    }
    // Sent even when the focus stays where it was.
    _screen.setKeyboardWanted(object != nullptr);
}

IKeyboardTarget* Stage::keyboardTarget()
{
    return dynamic_cast<IKeyboardTarget*>(focus());
}

void Stage::typeText(std::string_view utf8)
{
    if (IKeyboardTarget* target = keyboardTarget())
        runtime().loop().dispatch([&] { target->onText(utf8); });
}

void Stage::pressKey(EditKey key)
{
    if (IKeyboardTarget* target = keyboardTarget())
        runtime().loop().dispatch([&] { target->onKey(key); });
}

} // namespace lunko
