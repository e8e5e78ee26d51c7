#pragma once

#include "library/dependencies/analytics/IAnalyticsService.h"
#include "runtime/extensions/Extension.h"

namespace lunko {

class IAppseeSettings : public virtual Object {
public:
    virtual std::string APIKey() const = 0;
};

/// Passes every report to the device's session-analytics extension.
class AppseeAnalyticsService final : public IAnalyticsService {
public:
    /// Starts the extension; throws on a device that lacks it.
    explicit AppseeAnalyticsService(const Ref<IAppseeSettings>& settings);

    void openScreen(const std::string& screenName) override;
    void addEvent(const std::string& eventName, const AnalyticsProperties& properties = {}) override;
    void setBoardSerialNumberAsUserId(const std::string& boardSerialNumber) override;

private:
    void report(std::string_view function, const ExtensionArguments& arguments);

    Ref<ExtensionContext> _extension;
};

} // namespace lunko
