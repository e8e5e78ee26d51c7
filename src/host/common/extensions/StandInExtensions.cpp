#include "host/common/extensions/StandInExtensions.h"

#include "host/common/extensions/AnalyticsStandIn.h"
#include "host/common/extensions/BluetoothStandIn.h"
#include "host/common/extensions/IosSupportStandIn.h"
#include "host/common/extensions/SocialNetworkStandIn.h"
#include "host/common/extensions/VideoPlayerStandIn.h"

namespace lunko::host {

StandInExtensions::StandInExtensions(DeviceKind kind, IoPoller& poller) : _poller(poller)
{
    add<VideoPlayerStandIn>();
    if (kind == DeviceKind::Ios)
        add<IosSupportStandIn>();
    if (kind == DeviceKind::Desktop)
        return;
    add<AnalyticsStandIn>();
    add<SocialNetworkStandIn>();
    add(BluetoothStandIn::IDENTIFIER, [this] { return make<BluetoothStandIn>(_board); });
}

void StandInExtensions::add(std::string identifier, Factory factory)
{
    _factories[std::move(identifier)] = std::move(factory);
}

void StandInExtensions::remove(const std::string& identifier)
{
    _factories.erase(identifier);
}

Ref<ExtensionContext> StandInExtensions::createContext(std::string_view identifier)
{
    const auto factory = _factories.find(identifier);
    return factory == _factories.end() ? nullptr : factory->second();
}

} // namespace lunko::host
