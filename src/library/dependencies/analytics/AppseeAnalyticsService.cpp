/*
 * Forwards usage reports to a native extension context that the constructor creates and starts.
 * The three public reports go through `report`, which logs an exception instead of passing it on,
 * so that analytics cannot interrupt the caller.
 */
#include "library/dependencies/analytics/AppseeAnalyticsService.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/Ensure.h"
#include "runtime/Runtime.h"

#include <exception>

namespace lunko {
namespace {

constexpr std::string_view EXTENSION_ID = "com.orvix.analytics";

const auto LOGGER = LogManager::getLogger<AppseeAnalyticsService>();

} // namespace

AppseeAnalyticsService::AppseeAnalyticsService(const Ref<IAppseeSettings>& settings)
    : _extension(runtime().extensions().createContext(EXTENSION_ID))
{
    Ensure::isNotNull(_extension, "The analytics extension is not supported on this platform");
    // Called directly rather than through `report`, so an exception at the start leaves the
    // constructor.
    _extension->call("start", {settings->APIKey()});
}

void AppseeAnalyticsService::openScreen(const std::string& screenName)
{
    report("startScreen", {screenName});
}

void AppseeAnalyticsService::addEvent(const std::string& eventName, const AnalyticsProperties& properties)
{
    std::vector<std::string> keysAndValues;
    // Flattens the pairs into one list of alternating keys and values: `{{"percentage", 45}}`
    // becomes "percentage", "45". No properties give an empty list.
    for (const auto& [key, value] : properties)
        keysAndValues.insert(keysAndValues.end(), {key, value});
    report("addEvent", {eventName, keysAndValues});
}

void AppseeAnalyticsService::setBoardSerialNumberAsUserId(const std::string& boardSerialNumber)
{
    report("setUserId", {boardSerialNumber});
}

void AppseeAnalyticsService::report(std::string_view function, const ExtensionArguments& arguments)
{
    try {
        _extension->call(function, arguments);
    } catch (const std::exception& error) {
        LOGGER.warning("The analytics extension refused {0}: {1}", function, error.what());
    }
}

} // namespace lunko
