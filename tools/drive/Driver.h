#pragma once

#include "host/headless/HeadlessHost.h"
#include "tools/drive/DriverError.h"
#include "tools/drive/Scene.h"

namespace lunko::tools {

/// Makes the application's entry object.
using ApplicationFactory = std::function<Ref<Object>()>;

/// Runs an application on the headless host, and does to it what a player can. No action takes any time, and its
/// immediate effects have happened when it returns. One that cannot be done throws `DriverError` and does nothing.
/// What is on the screen is in `scene`; time, the life cycle and screenshots are the host's.
class Driver {
public:
    struct Stats {
        std::size_t objects = 0;
        std::size_t textureBytes = 0;

        bool operator==(const Stats&) const = default;
    };

    /// Starts the application. The host outlives the driver.
    Driver(host::HeadlessHost& host, const ApplicationFactory& makeApplication);

    host::HeadlessHost& host() const { return _host; }
    /// None when making it threw.
    const Ref<Object>& application() const { return _application; }

    /// Touches and releases the middle of the topmost visible bone at that path (see `scene::bones`).
    void tap(std::string_view bonePath);
    /// Whether there is such a bone, and nothing else would take the touch.
    bool canTap(std::string_view bonePath) const;
    /// Touches and releases a point in design units.
    void touch(Point point);
    /// Taps the text input within that bone and types, replacing its text.
    void type(std::string_view bonePath, std::string_view text);

    /// Once the application has told the board what it holds, a figure or location that the board lacks is refused.
    void place(std::string_view figure, std::string_view location);
    void lift(std::string_view figure, std::string_view location);
    /// The board's button: down, then up.
    void press();
    /// A controller status line, without the toy alias.
    void sendLine(const std::string& line);
    void setBoardOn(bool isOn);

    Stats stats();

private:
    /// The status line of the board's hotspots.
    std::string hotspotLine(std::string_view figure, std::string_view location, bool isAttached) const;
    void tapMiddle(const DisplayObject& object, std::string_view name);

    host::HeadlessHost& _host;
    Ref<Object> _application;
};

} // namespace lunko::tools
