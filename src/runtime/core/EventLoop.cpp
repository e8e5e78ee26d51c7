/*
 * Runs posted handlers and timed calls one at a time, each through `dispatch`, which catches what
 * the work throws and then ends the event. Posted handlers wait in a queue and timed calls in a
 * map sorted by time, then by number. `runPending` drains the queue first and again after each
 * timed call. Adding work wakes the host, which can ask `nextDueTime` how long it may sleep.
 */
#include "runtime/core/EventLoop.h"

#include "runtime/core/Object.h"
#include "runtime/core/System.h"
#include "runtime/core/TypeName.h"

namespace lunko {
namespace {

// Call it only while an exception is being handled: it rethrows that one to sort it by type, and a
// bare `throw` with none in flight ends the program. `Error` comes before its base
// `std::exception`, or the id would be lost.
UncaughtError describeCurrentException()
{
    try {
        throw;
    } catch (const Error& error) {
        return {true, unqualifiedName(typeid(error)), error.what(), error.id()};
    } catch (const std::exception& error) {
        return {true, unqualifiedName(typeid(error)), error.what()};
    } catch (const std::string& text) {
        return {false, "", text};
    } catch (const char* text) {
        return {false, "", text};
    } catch (...) {
        return {false, "", "unknown value"};
    }
}

} // namespace

EventLoop::EventLoop(ISystem& system) : _system(system) {}

EventLoop::~EventLoop() = default;

Milliseconds EventLoop::now() const
{
    return _system.now();
}

void EventLoop::post(Handler<> handler)
{
    _posted.push_back(std::move(handler));
    _system.wake();
}

EventLoop::Appointment EventLoop::after(Milliseconds delay, Handler<> handler)
{
    // The rising number keeps two calls due at the same time apart; with equal keys the map would
    // drop the second.
    const Appointment appointment{now() + delay, ++_lastAppointment};
    _appointments.emplace(appointment, std::move(handler));
    _system.wake();
    return appointment;
}

void EventLoop::cancel(const Appointment& appointment)
{
    _appointments.erase(appointment);
}

void EventLoop::setUncaughtErrorHook(Handler<const UncaughtError&> hook)
{
    _uncaughtErrorHook = std::move(hook);
}

void EventLoop::reportLater(const Error& error)
{
    // Copied now, since the caller's error may be gone when the event runs.
    const UncaughtError uncaught{true, unqualifiedName(typeid(error)), error.what(), error.id()};
    post(Handler<>::unowned([this, uncaught] { report(uncaught); }));
}

void EventLoop::runPending()
{
    runPosted();

    // A call asked for during this pass waits for the next, or a timer without a delay would hold up every frame.
    const Milliseconds start = now();
    // If the last number is 7 here, a call asked for during the pass gets 8 or more and is left
    // for the next pass.
    const std::uint64_t lastOfPass = _lastAppointment;
    while (!_appointments.empty()) {
        const auto first = _appointments.begin();
        if (first->first.time > start || first->first.number > lastOfPass)
            break;
        // Taken out of the map before it runs, so the handler may cancel, add or clear calls while
        // the extracted node keeps it alive.
        dispatch([&] { _appointments.extract(first).mapped()(); });
        runPosted();
    }
}

void EventLoop::runPosted()
{
    while (!_posted.empty())
        dispatch([this] {
            const Handler<> handler = std::move(_posted.front());
            _posted.pop_front();
            handler();
        });
}

std::optional<Milliseconds> EventLoop::nextDueTime() const
{
    if (!_posted.empty())
        return now();
    if (!_appointments.empty())
        return _appointments.begin()->first.time;
    return std::nullopt;
}

void EventLoop::clear()
{
    _uncaughtErrorHook = nullptr;
    // The member is already empty when the old handlers are destroyed, so a destructor that
    // reaches back into the loop does not touch a container being cleared.
    std::exchange(_posted, {}).clear();
    std::exchange(_appointments, {}).clear();
}

void EventLoop::reportCurrentException()
{
    report(describeCurrentException());
}

void EventLoop::report(const UncaughtError& error)
{
    _system.observe(ISystem::Activity::Error, error.message);
    // A hook whose owner is gone counts as no hook.
    if (!_uncaughtErrorHook)
        return _system.writeConsole("Uncaught error: " + error.message);
    try {
        _uncaughtErrorHook(error);
    } catch (...) {
        // An error from the hook goes to the console and not back to the hook, which could fail
        // again without end.
        _system.writeConsole("Error while reporting \"" + error.message + "\": " + describeCurrentException().message);
    }
}

void EventLoop::endEvent()
{
    // Only the outermost event frees objects, since an outer one may still use what a nested one
    // let go of. The depth drops afterwards, so events dispatched by destructors do not start a
    // second collection.
    if (_depth == 1)
        Heap::collect();
    --_depth;
}

} // namespace lunko
