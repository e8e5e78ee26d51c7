#pragma once

#include "platform/toy/OrvixToy.h"
#include "runtime/extensions/Extension.h"

namespace lunko {

class OrvixBLEToyScanner;

namespace detail {

/// The scanner's calls to the Bluetooth extension, and the way of the extension's connection reports to the scanner.
class BLEToyScannerNativeBridge : public Owner {
public:
    explicit BLEToyScannerNativeBridge(OrvixBLEToyScanner& scanner);

    void callNativeBLEToyScannerConnectToy(const std::string& configuration);
    void callNativeBLEToyScannerStop();

private:
    void onStatus(const std::string& code, const std::string& level);

    ExtensionContext& _context;
    OrvixBLEToyScanner& _scanner;
};

} // namespace detail

/// Finds toys over Bluetooth, and dispatches `OrvixToyConnectionEvent::CONNECTED` with a new OrvixBLEToy for each.
class OrvixBLEToyScanner final : public EventSource {
    struct Instance;

public:
    static OrvixBLEToyScanner& bleToyScanner();

    /// For `bleToyScanner()` alone.
    explicit OrvixBLEToyScanner(const Instance&) : _bridge(*this) {}

    /// `config` is the JSON text that describes the toy to look for.
    void connectToy(const std::string& config) { _bridge.callNativeBLEToyScannerConnectToy(config); }
    void stop() { _bridge.callNativeBLEToyScannerStop(); }

private:
    friend class detail::BLEToyScannerNativeBridge;

    void onNativeToyConnected(const std::string& toyAlias);

    detail::BLEToyScannerNativeBridge _bridge;
};

} // namespace lunko
