/*
 * Counts awaited results and runs the callback within the call that brings the counter to zero.
 */
#include "library/events/CountDownEvent.h"

#include "library/util/Ensure.h"

namespace lunko {

CountDownEvent::CountDownEvent(std::string counterName, int initialCounter, Handler<> callback)
    : _counterName(std::move(counterName)), _counter(initialCounter), _callback(std::move(callback))
{
    Ensure::isGreaterThanZero(initialCounter, "Initial CountDownEvent must be grater than zero - " + _counterName);
}

void CountDownEvent::countDown()
{
    Ensure::isNotZero(_counter, "counter already reached zero - " + _counterName);
    // Starting from 2, the second call runs the callback and a third throws.
    if (--_counter == 0)
        _callback();
}

} // namespace lunko
