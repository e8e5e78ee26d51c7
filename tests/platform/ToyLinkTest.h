/*
 * Lets tests compare a toy's whole behaviour as a list of strings. watch() must be called before
 * the toy connects; the CONNECTED event then stores the toy and subscribes to its controllers
 * under fixed aliases. From there on events are added to _heard in the order they arrive, until
 * takeHeard() empties it.
 */
#pragma once

#include "platform/toy/OrvixToy.h"
#include "support/RuntimeTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace lunko::testing {

/// Writes down, as one line each, the events of a scanner's toys and of their controllers.
class ToyLinkTest : public RuntimeTest {
protected:
    using Lines = std::vector<std::string>;

    void watch(EventSource& scanner)
    {
        scanner.addEventListener(OrvixToyConnectionEvent::CONNECTED, {this, &ToyLinkTest::onConnected});
    }

    // Leaves the list empty, so each check covers just what came since the last one.
    Lines takeHeard() { return std::exchange(_heard, {}); }

    // The toy that connected last; it is kept after its disconnection, so tests can still call it.
    Ref<OrvixToy> _toy;

private:
    void onConnected(const OrvixToyConnectionEvent& event)
    {
        _toy = event.toy;
        onConnection(event);
        _toy->addEventListener(OrvixToyConnectionEvent::DISCONNECTED, {this, &ToyLinkTest::onConnection});

        using Tilt = DiscreteTiltEvent;
        listenTo("Button", &OrvixToy::buttonControllerWithAlias, ButtonControllerEvent::DOWN,
                 ButtonControllerEvent::UP);
        listenTo("Hotspot", &OrvixToy::hotspotControllerWithAlias, HotspotControllerEvent::ATTACHED,
                 HotspotControllerEvent::DETACHED);
        listenTo("Reader", &OrvixToy::rfidControllerWithAlias, RFIDControllerEvent::READ, RFIDControllerEvent::REMOVED);
        listenTo("Piezo", &OrvixToy::piezoControllerWithAlias, PiezoControllerEvent::UPDATE);
        listenTo("Dial", &OrvixToy::potentiometerControllerWithAlias, PotentiometerControllerEvent::UPDATE);
        listenTo("Motion", &OrvixToy::accelerometerControllerWithAlias, AccelerometerControllerEvent::UPDATE,
                 ContinuousTiltEvent::UPDATE, ShakeEvent::SHAKE, Tilt::TILT_HORIZONTAL_MIDDLE,
                 Tilt::TILT_VERTICAL_MIDDLE, Tilt::TILT_UP, Tilt::TILT_DOWN, Tilt::TILT_RIGHT, Tilt::TILT_LEFT);
    }

    void onConnection(const OrvixToyConnectionEvent& event)
    {
        _heard.push_back(fmt::format("{} {}", event.type, event.toy->alias()));
    }

    // Takes the lookup as a pointer to a member function and adds one listener for each event
    // type. A lookup that throws is passed over, so toys with few or no controllers can be watched
    // too.
    template <class... Events>
    void listenTo(const char* alias, auto lookUp, EventType<Events>... types)
    {
        const auto note = [this](const auto& event) { _heard.push_back(std::string(event.type) + fieldsOf(event)); };
        try {
            const auto controller = ((*_toy).*lookUp)(alias);
            (controller->addEventListener(types, {this, note}), ...);
        } catch (const OrvixToyError&) {
            // This toy lacks the controller.
        }
    }

    // Chooses at compile time by the fields an event has, and the first match wins. A piezo event
    // gives " 300", to follow its type; one without these fields, such as a shake, gives an empty
    // text. Timestamps are written only for events that have an x.
    static std::string fieldsOf(const auto& event)
    {
        if constexpr (requires { event.hotspot; })
            return fmt::format(" [{}] [{}]", event.hotspot, event.tag);
        else if constexpr (requires { event.rfid; })
            return fmt::format(" [{}] [{}]", event.rfid, event.tag);
        else if constexpr (requires { event.value; })
            return fmt::format(" {}", event.value);
        else if constexpr (requires { event.x; })
            return fmt::format(" {} {} {} {}", event.x, event.y, event.z, event.timestamp);
        else if constexpr (requires { event.verticalAngle; })
            return fmt::format(" {} {}", event.horizontalAngle, event.verticalAngle);
        else
            return {};
    }

    Lines _heard;
};

} // namespace lunko::testing
