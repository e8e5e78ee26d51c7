#pragma once

#include "runtime/core/Units.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace lunko {

/// The port to the operating system.
class ISystem {
public:
    /// Things that the application does and a driver or a test may want to see.
    enum class Activity { Screen, Analytics, Sound, Video, Url, Error };

    virtual ~ISystem() = default;

    /// Since the application started; never goes back.
    virtual Milliseconds now() const = 0;
    virtual std::time_t calendarTime() const = 0;
    virtual std::uint64_t randomSeed() const = 0;

    virtual void writeConsole(std::string_view line) = 0;
    virtual void observe(Activity activity, std::string_view text) = 0;

    virtual void setKeepAwake(bool keepAwake) = 0;
    virtual void openInBrowser(const std::string& url) = 0;
    /// Ends the program once the current event is over.
    virtual void exit(int status) = 0;

    /// The loop has new work: a host that sleeps must look at `EventLoop::nextDueTime` again.
    virtual void wake() = 0;
};

} // namespace lunko
