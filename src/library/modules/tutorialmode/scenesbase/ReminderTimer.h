#pragma once

#include "runtime/core/Timer.h"

namespace lunko {

/// Prompts a child who does nothing, ever more patiently: the wait doubles after each reminder.
class ReminderTimer {
public:
    static constexpr Milliseconds TIMER_NO_ATTACH_ACTIVITY_DELAY_MILISEC = 8000;

    /// Made stopped, as a member of its owner.
    template <class T>
    ReminderTimer(T* owner, void (T::*remind)())
        : _timer(TIMER_NO_ATTACH_ACTIVITY_DELAY_MILISEC, Timer::ENDLESS, {owner, [this, owner, remind] {
                                                                              _timer.setDelay(_timer.delay() * 2);
                                                                              (owner->*remind)();
                                                                          }})
    {}
    ReminderTimer(ReminderTimer&&) = delete;

    /// With the first delay again.
    void start()
    {
        _timer.setDelay(TIMER_NO_ATTACH_ACTIVITY_DELAY_MILISEC);
        _timer.start();
    }
    void stop() { _timer.stop(); }

private:
    Timer _timer;
};

} // namespace lunko
