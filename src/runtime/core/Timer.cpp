/*
 * Builds a repeating timer from the event loop's one-time calls: a tick books the next one before
 * it runs the handler. A timer counts as running exactly while it has an appointment. The state
 * lives on the heap because the booked handler keeps its address, which must not change when the
 * Timer is moved.
 */
#include "runtime/core/Timer.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

#include <algorithm>

namespace lunko {

class Timer::State : public Owner {
public:
    ~State() { cancel(); }

    void wait(Milliseconds duration)
    {
        // Keeps at most one appointment booked, so a new wait replaces the old one.
        cancel();
        appointment = runtime().loop().after(duration, {this, &State::tick});
    }

    void cancel()
    {
        // A timer may outlive the runtime, and then there is no loop to cancel in.
        if (appointment && Runtime::exists())
            runtime().loop().cancel(*appointment);
        appointment.reset();
    }

    Milliseconds delay = 0;
    int repeatCount = ENDLESS;
    int currentCount = 0;
    Handler<> onTick;
    std::optional<EventLoop::Appointment> appointment;

private:
    void tick()
    {
        // A tick that comes a little late does not put off the next one; ticks missed altogether are not made up.
        const Milliseconds lateness = runtime().now() - appointment->time;
        // Cleared before the handler runs, so after the last tick the timer reads as stopped and
        // the handler may start it again.
        appointment.reset();
        ++currentCount;
        // With a delay of 100, a tick that is 30 late waits 70 for the next, and one that is 250
        // late waits the full 100. With a repeat count of 3, the third tick books nothing.
        if (onTick && (repeatCount == ENDLESS || currentCount < repeatCount))
            wait(lateness < delay ? delay - lateness : delay);
        onTick(); // Last, since it may free the timer.
    }
};

Timer::Timer(Milliseconds delay, int repeatCount, Handler<> onTick) : _state(std::make_unique<State>())
{
    _state->repeatCount = repeatCount;
    _state->onTick = std::move(onTick);
    setDelay(delay);
}

Timer::Timer(Timer&&) noexcept = default;
Timer& Timer::operator=(Timer&&) noexcept = default;
Timer::~Timer() = default;

void Timer::start()
{
    if (!isRunning())
        _state->wait(_state->delay);
}

void Timer::stop()
{
    _state->cancel();
}

void Timer::reset()
{
    stop();
    _state->currentCount = 0;
}

void Timer::restart()
{
    reset();
    start();
}

bool Timer::isRunning() const
{
    return _state->appointment.has_value();
}

Milliseconds Timer::delay() const
{
    return _state->delay;
}

void Timer::setDelay(Milliseconds delay)
{
    _state->delay = std::clamp(delay, 0.0, MAX_DELAY);
    if (isRunning())
        _state->wait(_state->delay);
}

int Timer::repeatCount() const
{
    return _state->repeatCount;
}

void Timer::setRepeatCount(int repeatCount)
{
    _state->repeatCount = repeatCount;
}

int Timer::currentCount() const
{
    return _state->currentCount;
}

} // namespace lunko
