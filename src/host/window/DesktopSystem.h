#pragma once

#include "host/window/KeepAwake.h"
#include "runtime/core/System.h"

#include <QElapsedTimer>
#include <QTimer>

namespace lunko::host {

/// The real clock, console and browser. It runs the runtime's loop from Qt's, sleeping until something is due.
class DesktopSystem final : public ISystem {
public:
    DesktopSystem();

    Milliseconds now() const override;
    std::time_t calendarTime() const override;
    std::uint64_t randomSeed() const override;

    void writeConsole(std::string_view line) override;
    void observe(Activity, std::string_view) override {}

    void setKeepAwake(bool keepAwake) override { _keepAwake.set(keepAwake); }
    void openInBrowser(const std::string& url) override;
    void exit(int status) override;
    void wake() override;

private:
    void runLoop();

    QElapsedTimer _clock;
    QTimer _alarm;
    KeepAwake _keepAwake;
};

} // namespace lunko::host
