/*
 * Shows an image as a button near the top right corner and reports an ended touch through a
 * one-time event. The constructor prepares the sprite and subscribes to stage resizes; addToScreen
 * places and shows it, and each resize places it again.
 */
#include "library/sharedUI/SkipButton.h"

#include "library/dependencies/layout/TouchHelper.h"
#include "library/modules/assets/SharedUIAssets.h"
#include "library/util/Ensure.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

namespace lunko {
namespace {

constexpr Point CENTER{1893, 53};
constexpr double EDGE_MARGIN = 12;

} // namespace

SkipButton::SkipButton(Ref<Stages> stages) : _stages(std::move(stages))
{
    _size = _container->addChild(SharedUIAssets::xButton())->bounds();
    // With the pivot in the middle, the position set in place() is the button's centre, not its
    // corner.
    _container->setPivot(_size.center());
    _container->setUsesHandCursor(true);
    _container->touched.add({this, [this](const TouchEvent& touch) {
                                 if (TouchHelper::isTouchEnded(touch, *_container))
                                     _clickEvent.invoke();
                             }});
    runtime().stage().resized.add({this, &SkipButton::place});
}

void SkipButton::addToScreen()
{
    ensureNotDestroyed();
    place();
    _stages->addNativeScaled(_container);
}

void SkipButton::place()
{
    // The furthest x at which the centred button is still whole. With a width of 60, a right edge
    // of 1900 gives 1870, which is less than 1893, so the centre goes to 1858. From an edge of
    // 1923 on it stays at 1893.
    const double lastWhollySeen = _stages->coordinateSystem().visibleArea().right() - _size.width / 2;
    _container->setPosition(CENTER.x <= lastWhollySeen ? CENTER.x : lastWhollySeen - EDGE_MARGIN, CENTER.y);
}

OneTimeEvent<>& SkipButton::clickEvent()
{
    ensureNotDestroyed();
    return _clickEvent;
}

void SkipButton::onDestroy()
{
    _stages->removeNativeScaled(_container);
    _container->removeChildren();
}

void SkipButton::ensureNotDestroyed() const
{
    Ensure::isFalse(isDestroyed(), "The button was destroyed");
}

} // namespace lunko
