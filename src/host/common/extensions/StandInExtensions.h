#pragma once

#include "host/common/DeviceOptions.h"
#include "runtime/extensions/Extension.h"

#include <functional>
#include <map>
#include <string>

namespace lunko::host {

class IoPoller;

/// The native extensions of the device that a host stands for. A desktop has the video player alone.
class StandInExtensions final : public IExtensions {
public:
    using Factory = std::function<Ref<ExtensionContext>()>;

    StandInExtensions(DeviceKind kind, IoPoller& poller);

    /// Gives the device an extension, or replaces the one that it has.
    void add(std::string identifier, Factory factory);
    void remove(const std::string& identifier);

    Ref<ExtensionContext> createContext(std::string_view identifier) override;

private:
    template <class StandIn>
    void add()
    {
        add(StandIn::IDENTIFIER, [] { return make<StandIn>(); });
    }

    std::map<std::string, Factory, std::less<>> _factories;
};

} // namespace lunko::host
