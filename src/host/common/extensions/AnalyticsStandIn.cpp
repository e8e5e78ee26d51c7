#include "host/common/extensions/AnalyticsStandIn.h"

#include "runtime/Runtime.h"
#include "runtime/core/Error.h"
#include "runtime/core/System.h"

#include <fmt/core.h>

namespace lunko::host {
namespace {

std::string describeEvent(std::string name, const std::vector<std::string>& keysAndValues)
{
    for (std::size_t i = 0; i + 1 < keysAndValues.size(); i += 2)
        name += fmt::format(" {}={}", keysAndValues[i], keysAndValues[i + 1]);
    return name;
}

} // namespace

AnalyticsStandIn::AnalyticsStandIn()
{
    offer("start", [this](const std::string& apiKey) { _isStarted = !apiKey.empty(); });
    offer("startScreen", [this](const std::string& name) {
        writeConsole("screen", name);
        runtime().system().observe(ISystem::Activity::Screen, name);
    });
    offer("addEvent", [this](const std::string& name, const std::vector<std::string>& keysAndValues) {
        const std::string event = describeEvent(name, keysAndValues);
        writeConsole("event", event);
        runtime().system().observe(ISystem::Activity::Analytics, event);
    });
    offer("setUserId", [this](const std::string& userId) { writeConsole("user id", userId); });
}

void AnalyticsStandIn::writeConsole(std::string_view kind, const std::string& text) const
{
    if (!_isStarted)
        throw Error("Analytics has not been started with a key");
    runtime().writeConsole(fmt::format("Analytics {}: {}", kind, text));
}

} // namespace lunko::host
