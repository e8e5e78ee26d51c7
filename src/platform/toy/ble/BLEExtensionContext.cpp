#include "platform/toy/ble/BLEExtensionContext.h"

#include "platform/toy/OrvixToyError.h"
#include "runtime/Runtime.h"

namespace lunko::detail {
namespace {

constexpr std::string_view EXTENSION_ID = "com.orvix.platform.ane";

struct SharedContext {
    Ref<ExtensionContext> context;
};

} // namespace

ExtensionContext& BLEExtensionContext::extensionContent()
{
    Ref<ExtensionContext>& context = runtime().perRun<SharedContext>().context;
    if (!context)
        context = runtime().extensions().createContext(EXTENSION_ID);
    if (!context)
        throw OrvixToyError("BLEExtensionContext: this device has no Bluetooth toy extension");
    return *context;
}

} // namespace lunko::detail
