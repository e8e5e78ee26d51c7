/*
 * Stands in for the machine with plain state that its owner sets and reads back. Time stays where
 * setNow() put it and the calendar follows from it, so neither depends on the real clock. Wishes
 * to exit or to stay awake are only noted, while opening a page is recorded as an activity.
 */
#pragma once

#include "host/headless/EventRecord.h"
#include "runtime/core/System.h"

#include <optional>

namespace lunko::host {

/// A system whose clock moves only when it is set, and which writes down what the application does.
class VirtualSystem final : public ISystem {
public:
    VirtualSystem(std::uint64_t seed, std::time_t startDate) : _seed(seed), _startDate(startDate) {}

    void setNow(Milliseconds now) { _now = now; }
    EventRecord& events() { return _events; }
    bool isKeptAwake() const { return _isKeptAwake; }
    std::optional<int> exitStatus() const { return _exitStatus; }

    Milliseconds now() const override { return _now; }
    // The clock counts milliseconds and the date whole seconds: at 2500 the date is two seconds
    // past the start.
    std::time_t calendarTime() const override { return _startDate + std::time_t(_now / 1000); }
    std::uint64_t randomSeed() const override { return _seed; }
    void writeConsole(std::string_view line) override;
    void observe(Activity activity, std::string_view text) override;
    void setKeepAwake(bool keepAwake) override { _isKeptAwake = keepAwake; }
    void openInBrowser(const std::string& url) override { observe(Activity::Url, url); }
    void exit(int status) override { _exitStatus = status; }
    void wake() override {}

private:
    std::uint64_t _seed;
    std::time_t _startDate;
    Milliseconds _now = 0;
    EventRecord _events;
    bool _isKeptAwake = false;
    // Empty until the application asks to exit; a later request replaces the status.
    std::optional<int> _exitStatus;
};

} // namespace lunko::host
