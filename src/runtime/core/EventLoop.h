#pragma once

#include "runtime/core/Error.h"
#include "runtime/core/Handler.h"
#include "runtime/core/Units.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

namespace lunko {

class ISystem;

/// Runs events one after another on the one thread. An error that leaves an event goes to the uncaught-error hook, and
/// the loop carries on; when an event is over, the objects that it let go of are freed.
class EventLoop {
public:
    /// Names a call that is waiting for its time. Calls due together run in the order in which they were asked for.
    struct Appointment {
        Milliseconds time = 0;
        std::uint64_t number = 0;

        auto operator<=>(const Appointment&) const = default; // NOLINT(modernize-use-nullptr): a false alarm on <=>
    };

    explicit EventLoop(ISystem& system);
    ~EventLoop();

    /// Since the application started; never goes back.
    Milliseconds now() const;

    /// Calls the handler as an event of its own, after this one and before the next frame.
    void post(Handler<> handler);
    /// Calls the handler once, after the delay. For a wait that may be called off or repeated, use a Timer.
    Appointment after(Milliseconds delay, Handler<> handler);
    void cancel(const Appointment& appointment);

    /// Without a hook, uncaught errors go to the console.
    void setUncaughtErrorHook(Handler<const UncaughtError&> hook);
    /// Hands an error to the hook as an event of its own, while the caller goes on.
    void reportLater(const Error& error);

    /// Runs the work as an event. Hosts enter the application through this. Inside another event it only shields that
    /// one from the work's error.
    template <class Work>
    void dispatch(Work&& work)
    {
        ++_depth;
        try {
            work();
        } catch (...) {
            reportCurrentException();
        }
        endEvent();
    }

    /// For hosts: runs what has been posted and what has come due.
    void runPending();
    /// For hosts: when `runPending` will next have something to do.
    std::optional<Milliseconds> nextDueTime() const;
    /// Drops every call that is waiting, at the end of a run.
    void clear();

private:
    void runPosted();
    void report(const UncaughtError& error);
    void reportCurrentException();
    void endEvent();

    ISystem& _system;
    std::deque<Handler<>> _posted;
    std::map<Appointment, Handler<>> _appointments;
    std::uint64_t _lastAppointment = 0;
    Handler<const UncaughtError&> _uncaughtErrorHook;
    int _depth = 0;
};

} // namespace lunko
