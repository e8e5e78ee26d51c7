#pragma once

#include "runtime/core/Handler.h"
#include "runtime/core/Units.h"

#include <memory>

namespace lunko {

/// Ticks once per delay while it runs. Keep it by value: it falls silent when it goes, or when its handler's owner is
/// destroyed. Timers go on while the application is in the background.
class Timer {
public:
    static constexpr int ENDLESS = 0;
    static constexpr Milliseconds MAX_DELAY = 2147483647;

    /// Made stopped. It stops by itself at tick number `repeatCount`.
    Timer(Milliseconds delay, int repeatCount, Handler<> onTick);
    Timer(Timer&&) noexcept;
    Timer& operator=(Timer&&) noexcept;
    ~Timer();

    /// Does nothing while it runs. One that has used up its count gives one more tick.
    void start();
    /// Keeps the count of ticks.
    void stop();
    /// Stops, and sets the count of ticks back to 0.
    void reset();
    /// `reset()`, then `start()`.
    void restart();
    bool isRunning() const;

    Milliseconds delay() const;
    /// Held between 0 and MAX_DELAY. While the timer runs, its wait begins afresh.
    void setDelay(Milliseconds delay);

    int repeatCount() const;
    void setRepeatCount(int repeatCount);
    int currentCount() const;

private:
    class State;
    std::unique_ptr<State> _state;
};

} // namespace lunko
