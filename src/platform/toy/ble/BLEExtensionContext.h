#pragma once

#include "runtime/extensions/Extension.h"

namespace lunko::detail {

/// Holds the one context of the Bluetooth extension, which the scanner and all toys share.
class BLEExtensionContext {
public:
    BLEExtensionContext() = delete;

    /// Made on the first call and never disposed of. Throws on a device without the extension.
    static ExtensionContext& extensionContent();
};

} // namespace lunko::detail
