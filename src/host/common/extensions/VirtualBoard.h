#pragma once

#include "runtime/core/Signal.h"

#include <optional>
#include <set>
#include <string>
#include <utility>

namespace lunko::host {

/// The board as the Bluetooth extension's stand-in sees it: something that is on or off and sends status lines.
class VirtualBoard {
public:
    /// What its hotspots tell apart.
    struct Hotspots {
        std::set<std::string, std::less<>> locations;
        std::set<std::string, std::less<>> figures;
    };

    explicit VirtualBoard(bool isOn = true) : _isOn(isOn) {}

    bool isOn() const { return _isOn; }

    /// Switched on, it connects as soon as the application scans for it. Switched off, it disconnects.
    void setOn(bool isOn)
    {
        if (std::exchange(_isOn, isOn) != isOn)
            switched();
    }

    /// A controller status line without the toy alias, such as "Hotspot,shop,fireman,1" or "Button,0". It is lost
    /// unless the board is connected; the application gets it as an event of its own.
    void sendLine(const std::string& line) { lineSent(line); }

    /// The locations and figures that the application's configuration gave it when it last looked for the board. None
    /// until it first does.
    const std::optional<Hotspots>& hotspots() const { return _hotspots; }
    void setHotspots(Hotspots hotspots) { _hotspots = std::move(hotspots); }

    /// For the extension.
    Signal<> switched;
    Signal<const std::string&> lineSent;

private:
    bool _isOn;
    std::optional<Hotspots> _hotspots;
};

} // namespace lunko::host
