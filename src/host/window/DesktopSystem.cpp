/*
 * Drives the runtime's event loop with a single-shot Qt timer. When it fires, runLoop() runs what
 * is pending and sets the timer for the next due time; wake() brings that forward. With nothing
 * due the timer stays off until the next wake().
 */
#include "host/window/DesktopSystem.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QRandomGenerator>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <iostream>

namespace lunko::host {

namespace {

// A longer wait is cut into several, which also keeps it within the timer's int.
constexpr Milliseconds LONGEST_SLEEP = 60'000;

} // namespace

DesktopSystem::DesktopSystem()
{
    _clock.start();
    _alarm.setSingleShot(true);
    _alarm.setTimerType(Qt::PreciseTimer);
    _alarm.callOnTimeout([this] { runLoop(); });
}

Milliseconds DesktopSystem::now() const
{
    return double(_clock.nsecsElapsed()) / 1e6;
}

std::time_t DesktopSystem::calendarTime() const
{
    return std::time(nullptr);
}

std::uint64_t DesktopSystem::randomSeed() const
{
    return QRandomGenerator::system()->generate64();
}

void DesktopSystem::writeConsole(std::string_view line)
{
    // A log entry brings its own line end.
    std::cout << line;
    if (!line.ends_with('\n'))
        std::cout << '\n';
    std::cout.flush();
}

void DesktopSystem::openInBrowser(const std::string& url)
{
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url))))
        std::cerr << "No browser could open " << url << '\n';
}

void DesktopSystem::exit(int status)
{
    // Qt ignores an exit asked for before its loop runs, so the request waits for the loop.
    QTimer::singleShot(0, [status] { QCoreApplication::exit(status); });
}

void DesktopSystem::wake()
{
    // A timer already set to 0 is left alone, so repeated wakes lead to one run.
    if (!_alarm.isActive() || _alarm.interval() > 0)
        _alarm.start(0);
}

void DesktopSystem::runLoop()
{
    EventLoop& loop = runtime().loop();
    loop.runPending();
    // Rounded up, as waking early would find nothing due: 2.3 becomes 3. An overdue time gives 0.
    if (const std::optional<Milliseconds> due = loop.nextDueTime())
        _alarm.start(int(std::ceil(std::clamp(*due - now(), 0.0, LONGEST_SLEEP))));
}

} // namespace lunko::host
