/*
 * Drives a button from the touches on an armature: a touch plays the matching look and then raises
 * the down or up event. Whether it reacts depends on the touch listener alone, which `refresh`
 * adds and `disable` removes; `blink` and `setVisibility` leave it as it is. The factory finds the
 * armature through a bone of a parent.
 */
#include "library/dependencies/armatures/DragonButton.h"

#include "library/dependencies/layout/TouchHelper.h"
#include "library/util/Ensure.h"
#include "runtime/Runtime.h"
#include "runtime/core/Error.h"

namespace lunko {

DragonButton::DragonButton(Ref<Armature> armature, ButtonAnimations animations, std::optional<int> buttonEventArgument)
    : _armature(std::move(armature)), _animations(std::move(animations)), _buttonEventArgument(buttonEventArgument)
{
    refresh();
}

void DragonButton::setButtonAnimations(std::string animationButtonDown, std::string animationButtonUp)
{
    // The blink and disable names keep their values.
    _animations.down = std::move(animationButtonDown);
    _animations.up = std::move(animationButtonUp);
}

const Ref<Armature>& DragonButton::armature() const
{
    Ensure::isNotNull(_armature);
    return _armature;
}

void DragonButton::blink()
{
    playLook(_animations.blink, "Blink");
}

void DragonButton::disable()
{
    playLook(_animations.disable, "Disable");
    // Follows the look on purpose: without a disable animation `playLook` throws, and the button
    // goes on listening.
    setListening(false);
}

void DragonButton::refresh()
{
    playLook(_animations.up, "Up");
    setListening(true);
}

void DragonButton::setVisibility(bool isVisible)
{
    armature()->setVisible(isVisible);
    runtime().writeConsole("Stories button visibilit is " + toText(isVisible));
}

void DragonButton::onTouch(const TouchEvent& touch)
{
    if (TouchHelper::isTouchEnded(touch, *_armature)) {
        playLook(_animations.up, "Up");
        // The event comes last, after the look, so nothing here touches the button once a handler
        // has run, even if that handler destroyed it.
        _buttonUpEvent.invoke(_buttonEventArgument);
    } else if (TouchHelper::isTouchBegin(touch, *_armature)) {
        playLook(_animations.down, "Down");
        _buttonDownEvent.invoke(_buttonEventArgument);
    }
}

void DragonButton::playLook(const std::optional<std::string>& animation, std::string_view look) const
{
    if (!animation)
        throw Error(substitute("{0} animation is null. The animation name needs to be provided in constructor", look));
    armature()->play(*animation);
}

void DragonButton::setListening(bool isListening)
{
    // Removing first keeps it to one listener however often `refresh` is called; a second one
    // would raise the events twice per touch.
    _armature->touched.remove(this);
    if (isListening)
        _armature->touched.add({this, &DragonButton::onTouch});
    _armature->setUsesHandCursor(isListening);
}

void DragonButton::onDestroy()
{
    _buttonDownEvent.remove();
    _buttonUpEvent.remove();
    // Needs the armature, so it runs before the reference is dropped. The armature itself is not
    // destroyed, as it belongs to its parent.
    setListening(false);
    _armature.reset();
}

Ref<DragonButton> DragonButtonFactory::createButtonWithBone(const Ref<IArmature>& parentArmature,
                                                            std::string_view boneName, ButtonAnimations animations,
                                                            std::optional<int> buttonEventArgument)
{
    const Ref<Bone> bone = parentArmature->armature()->findBone(boneName);
    Ensure::isNotNull(bone, "Failed to find bone name " + std::string(boneName));
    return make<DragonButton>(bone->childArmature(), std::move(animations), buttonEventArgument);
}

} // namespace lunko
