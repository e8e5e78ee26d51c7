/*
 * Passes connect and stop requests to the Bluetooth extension by name and listens to its statuses.
 * A report of a connected toy goes from the bridge to the scanner, which dispatches it as an event
 * with a new toy object.
 */
#include "platform/toyscanner/OrvixBLEToyScanner.h"

#include "platform/toy/ble/BLEExtensionContext.h"
#include "platform/toy/ble/OrvixBLEToy.h"
#include "runtime/Runtime.h"

namespace lunko {
namespace detail {

BLEToyScannerNativeBridge::BLEToyScannerNativeBridge(OrvixBLEToyScanner& scanner)
    : _context(BLEExtensionContext::extensionContent()), _scanner(scanner)
{
    _context.status.add({this, &BLEToyScannerNativeBridge::onStatus});
}

void BLEToyScannerNativeBridge::callNativeBLEToyScannerConnectToy(const std::string& configuration)
{
    _context.call("_OrvixBLEToyScannerConnectToy", {configuration});
}

void BLEToyScannerNativeBridge::callNativeBLEToyScannerStop()
{
    _context.call("_OrvixBLEToyScannerStop");
}

void BLEToyScannerNativeBridge::onStatus(const std::string& code, const std::string& level)
{
    // Statuses with another code are ignored; with this one, the level text is the line that
    // yields the alias.
    if (code == "_OrvixBLEToyScannerToyConnected")
        _scanner.onNativeToyConnected(ControllerStatusLine(level).toyAlias());
}

} // namespace detail

struct OrvixBLEToyScanner::Instance {
    Ref<OrvixBLEToyScanner> scanner = make<OrvixBLEToyScanner>(*this);
};

OrvixBLEToyScanner& OrvixBLEToyScanner::bleToyScanner()
{
    return *runtime().perRun<Instance>().scanner;
}

void OrvixBLEToyScanner::onNativeToyConnected(const std::string& toyAlias)
{
    dispatchEvent(OrvixToyConnectionEvent{OrvixToyConnectionEvent::CONNECTED, make<OrvixBLEToy>(toyAlias), *this});
}

} // namespace lunko
