#include "platform/toy/ble/BLEToyNativeBridge.h"

#include "platform/toy/ble/BLEExtensionContext.h"
#include "platform/toy/ble/OrvixBLEToy.h"
#include "runtime/Runtime.h"

namespace lunko::detail {
namespace {

template <class T>
T resultAs(const ExtensionValue& result)
{
    const T* value = std::get_if<T>(&result);
    return value ? *value : T();
}

} // namespace

/// Every toy of the run, by alias. It listens to the extension from the moment when the first toy is made.
class BLEToyNativeBridge::ToyTable : public Owner {
public:
    ToyTable() { BLEExtensionContext::extensionContent().status.add({this, &ToyTable::onStatus}); }

    void addToy(const Ref<OrvixBLEToy>& toy) { _toys[toy->alias()] = toy; }

private:
    OrvixBLEToy& toyWithAlias(const std::string& alias) const
    {
        const auto found = _toys.find(alias);
        if (found == _toys.end())
            throw OrvixToyError("BLEToyNativeController: unknown toy with alias: " + alias);
        return *found->second;
    }

    void onStatus(const std::string& code, const std::string& level) const
    {
        const ControllerStatusLine line(level);
        OrvixBLEToy& toy = toyWithAlias(line.toyAlias());
        if (code == "_OrvixBLEToyControllerEvent")
            toy.onNativeToyControllerDataUpdated(line.controllerAlias(), line);
        else if (code == "_OrvixBLEToyDisconnected")
            toy.onNativeToyDisconnected();
    }

    std::map<std::string, Ref<OrvixBLEToy>> _toys;
};

BLEToyNativeBridge::BLEToyNativeBridge(OrvixBLEToy& toy) : _context(BLEExtensionContext::extensionContent()), _toy(toy)
{
    runtime().perRun<ToyTable>().addToy(refTo(&toy));
}

std::vector<ExtensionRecord> BLEToyNativeBridge::callNativeBLEToyGetConfiguredControllers() const
{
    return resultAs<std::vector<ExtensionRecord>>(
        _context.call("_OrvixBLEToyGetConfiguredControllers", {_toy.alias()}));
}

std::optional<std::string> BLEToyNativeBridge::callNativeBLEToyGetSerialNumber() const
{
    const ExtensionValue result = _context.call("_OrvixBLEToyGetSerialNumber", {_toy.alias()});
    const auto* serialNumber = std::get_if<std::string>(&result);
    return serialNumber ? std::optional(*serialNumber) : std::nullopt;
}

int BLEToyNativeBridge::callNativeBLEToySetLEDsState(const std::string& controllerAlias,
                                                     const LEDsState& ledsState) const
{
    ExtensionMixedList pairs;
    for (const auto& [led, brightness] : ledsState) {
        pairs.emplace_back(led);
        pairs.emplace_back(brightness);
    }
    return resultAs<int>(_context.call("_OrvixBLEToySetLEDsState", {_toy.alias(), controllerAlias, pairs}));
}

int BLEToyNativeBridge::callNativeBLEToyDisconnect() const
{
    return resultAs<int>(_context.call("_OrvixBLEToyDisconnect", {_toy.alias()}));
}

} // namespace lunko::detail
