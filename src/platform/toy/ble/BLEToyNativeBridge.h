#pragma once

#include "platform/toy/controller/ControllerInterfaces.h"
#include "runtime/extensions/Extension.h"

#include <optional>

namespace lunko {

class OrvixBLEToy;

namespace detail {

/// One toy's calls to the Bluetooth extension, and the way of the extension's status events to that toy.
class BLEToyNativeBridge {
public:
    /// From here on the status events that bear the toy's alias go to it, until a toy of the same alias replaces it.
    explicit BLEToyNativeBridge(OrvixBLEToy& toy);

    /// Each with the fields "alias" and "type".
    std::vector<ExtensionRecord> callNativeBLEToyGetConfiguredControllers() const;
    std::optional<std::string> callNativeBLEToyGetSerialNumber() const;
    int callNativeBLEToySetLEDsState(const std::string& controllerAlias, const LEDsState& ledsState) const;
    int callNativeBLEToyDisconnect() const;

private:
    class ToyTable;

    ExtensionContext& _context;
    OrvixBLEToy& _toy;
};

} // namespace detail
} // namespace lunko
