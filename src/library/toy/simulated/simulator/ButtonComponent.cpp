/*
 * Draws a labelled box and turns mouse input into events. A press comes from the button's own
 * touches, a release from a stage-wide event that each box filters for itself. The children are
 * built on creation and again on each change of label.
 */
#include "library/toy/simulated/simulator/ButtonComponent.h"

#include "library/toy/simulated/simulator/SimulatorLook.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

namespace lunko {
namespace {

constexpr double LABEL_SIZE = 5;
constexpr Point ICON_CENTER{9.5, 10};
// Ends at 16 + 23 = 39, one unit inside the box's width of 40.
constexpr Rect BESIDE_ICON{16, 0, 23, ButtonComponentBase::BUTTON_HEIGHT};

} // namespace

ButtonComponentBase::ButtonComponentBase(std::string label)
    : _label(std::move(label)), _box(make<Image>(simulator_look::drawing("box")))
{
    setUsesHandCursor(true);
    runtime().stage().releasedOver.add({this, &ButtonComponentBase::onRelease});
}

void ButtonComponentBase::setLabel(std::string label)
{
    _label = std::move(label);
    removeChildren();
    // Added first, so it lies beneath the label. It is the same image as before, so a highlight
    // survives the change.
    addChild(_box);

    const auto icon = simulator_look::icon(_label);
    if (icon)
        addChild(make<Image>(*icon))->setPosition(ICON_CENTER);
    addChild(simulator_look::label(icon ? BESIDE_ICON : AREA, _label, LABEL_SIZE, simulator_look::DARK_INK));
}

void ButtonComponentBase::setHighlighted(bool isHighlighted)
{
    _box->setDrawing(simulator_look::drawing(isHighlighted ? "box_lit" : "box"));
}

void ButtonComponentBase::onRelease(const DisplayObject& target)
{
    // Comparing addresses is enough, because the hit test answers with the box itself and not with
    // its picture or label.
    if (&target == this)
        _releaseEvent.invoke();
}

ButtonComponent::ButtonComponent(std::string alias) : ButtonComponentBase(std::move(alias))
{
    touched.add({this, &ButtonComponent::onTouch});
}

void ButtonComponent::onTouch(TouchEvent& touch)
{
    touch.stopPropagation();
    setHighlighted(touch.phase != TouchPhase::Ended);
    if (touch.phase == TouchPhase::Began)
        _buttonDownEvent.invoke();
}

} // namespace lunko
