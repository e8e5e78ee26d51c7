/*
 * Builds one location of the panel: a box showing the figure that stands there, a caption, and a
 * menu that the box opens and closes. A choice travels as an event from the menu to the location,
 * which compares it with its current figure, raises detach and attach as needed and toggles the
 * menu. An element without a value means no figure throughout.
 */
#include "library/toy/simulated/simulator/HotspotComponent.h"

#include "library/toy/simulated/simulator/SimulatorLook.h"

namespace lunko {
namespace {

constexpr double CAPTION_HEIGHT = 20;
constexpr double CAPTION_TEXT_SIZE = 4.4;

/// A tag in the top half of the caption's place. It lets the mouse through to the screen beneath.
Ref<Sprite> makeCaption(const std::string& alias)
{
    constexpr Point ICON_CENTER{6, 5};
    constexpr Rect WHOLE_TAG{1, 0, 38, 10};
    constexpr Rect BESIDE_ICON{9.5, 0, 29, 10};

    const auto caption = make<Sprite>();
    caption->setTouchable(false);
    caption->addChild(make<Image>(simulator_look::drawing("caption")));
    const auto icon = simulator_look::icon(alias);
    if (icon)
        caption->addChild(make<Image>(*icon))->setPosition(ICON_CENTER);
    caption->addChild(
        simulator_look::label(icon ? BESIDE_ICON : WHOLE_TAG, alias, CAPTION_TEXT_SIZE, simulator_look::LIGHT_INK));
    return caption;
}

} // namespace

void HotspotElementsMenuComponent::onCreate()
{
    for (const std::string& element : _elements)
        addChoice(element);
    // The choice of no figure comes last and carries no value, so it cannot be confused with a
    // figure named like its label.
    addChoice(std::nullopt);
}

void HotspotElementsMenuComponent::addChoice(const std::optional<std::string>& element)
{
    const auto box = make<ButtonComponentBase>(element.value_or(HotspotComponent::NO_ELEMENT_LABEL));
    // The count is read before the box is added: with two figures their boxes sit at 0 and 20, and
    // the empty choice at 40.
    box->setY(numChildren() * ButtonComponentBase::BUTTON_HEIGHT);
    const HotspotElementsMenuComponentEvent selection{HotspotElementsMenuComponentEvent::ELEMENT_SELECTED, element};
    box->releaseEvent().set({this, [this, selection] { dispatchEvent(selection); }});
    addChild(box);
}

HotspotComponent::HotspotComponent(std::string alias, std::vector<std::string> elements)
    : _alias(std::move(alias)), _box(make<ButtonComponentBase>(NO_ELEMENT_LABEL)),
      _menu(make<HotspotElementsMenuComponent>(std::move(elements)))
{}

void HotspotComponent::onCreate()
{
    addChild(_box)->releaseEvent().set({this, &HotspotComponent::toggleMenu});
    addChild(makeCaption(_alias))->setY(ButtonComponentBase::BUTTON_HEIGHT);

    addChild(_menu)->setY(ButtonComponentBase::BUTTON_HEIGHT + CAPTION_HEIGHT);
    _menu->setVisible(false);
    _menu->addEventListener(HotspotElementsMenuComponentEvent::ELEMENT_SELECTED,
                            {this, &HotspotComponent::onElementSelected});
}

void HotspotComponent::onElementSelected(const HotspotElementsMenuComponentEvent& event)
{
    // Going from A to B raises the detach of A before the attach of B; choosing the current figure
    // again raises nothing.
    if (event.element != _element) {
        if (_element)
            _detachEvent.invoke(_alias, *_element);
        if (event.element)
            _attachEvent.invoke(_alias, *event.element);
        _element = event.element;
        _box->setLabel(_element.value_or(NO_ELEMENT_LABEL));
    }
    toggleMenu();
}

void HotspotComponent::toggleMenu()
{
    _menu->setVisible(!_menu->isVisible());
    // Reads the visibility after the change, so the box is lit while the menu is open.
    _box->setHighlighted(_menu->isVisible());
}

} // namespace lunko
