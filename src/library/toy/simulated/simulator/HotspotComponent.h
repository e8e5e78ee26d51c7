#pragma once

#include "library/toy/simulated/simulator/ButtonComponent.h"
#include "platform/EventSource.h"

#include <optional>

namespace lunko {

/// Carries a location's alias, then a figure's.
using SimulatorElementEvent = SingleEvent<const std::string&, const std::string&>;

struct HotspotElementsMenuComponentEvent {
    static constexpr EventType<HotspotElementsMenuComponentEvent> ELEMENT_SELECTED{"ELEMENT_SELECTED"};

    std::string_view type;
    std::optional<std::string> element; ///< None to empty the location.
};

/// A column of boxes: one for each figure, then one for no figure.
class HotspotElementsMenuComponent final : public Sprite, public EventSource {
public:
    explicit HotspotElementsMenuComponent(std::vector<std::string> elements) : _elements(std::move(elements)) {}

private:
    void onCreate() override;
    void addChoice(const std::optional<std::string>& element);

    std::vector<std::string> _elements;
};

/// One location: a box that shows its figure and opens its menu, a caption, and the menu.
class HotspotComponent final : public Sprite {
public:
    static constexpr char NO_ELEMENT_LABEL[] = "NO ELEMENT";

    HotspotComponent(std::string alias, std::vector<std::string> elements);

    SimulatorElementEvent& attachEvent() { return _attachEvent; }
    /// When one figure takes the place of another, this comes first.
    SimulatorElementEvent& detachEvent() { return _detachEvent; }

private:
    void onCreate() override;
    void onElementSelected(const HotspotElementsMenuComponentEvent& event);
    void toggleMenu();

    std::string _alias;
    std::optional<std::string> _element;
    Ref<ButtonComponentBase> _box;
    Ref<HotspotElementsMenuComponent> _menu;
    SimulatorElementEvent _attachEvent;
    SimulatorElementEvent _detachEvent;
};

} // namespace lunko
