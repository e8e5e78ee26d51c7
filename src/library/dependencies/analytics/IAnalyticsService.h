#pragma once

#include "library/util/Text.h"
#include "runtime/core/Object.h"

#include <vector>

namespace lunko {

/// A property of an analytics event. Its value is sent as text.
struct AnalyticsProperty {
    AnalyticsProperty(std::string name, const auto& anyValue) : key(std::move(name)), value(toText(anyValue)) {}

    std::string key;
    std::string value;
};

using AnalyticsProperties = std::vector<AnalyticsProperty>;

/// Reports usage. No report has a result, and none fails.
class IAnalyticsService : public virtual Object {
public:
    virtual void openScreen(const std::string& screenName) = 0;
    /// `addEvent("Download.Progress", {{"percentage", 45}})`
    virtual void addEvent(const std::string& eventName, const AnalyticsProperties& properties = {}) = 0;
    virtual void setBoardSerialNumberAsUserId(const std::string& boardSerialNumber) = 0;
};

} // namespace lunko
