#pragma once

#include "runtime/core/Handler.h"

#include <string>

namespace lunko {

/// Calls back when the last of several awaited results has come. It is used once.
class CountDownEvent {
public:
    /// The counter is at least 1; the name appears only in errors.
    CountDownEvent(std::string counterName, int initialCounter, Handler<> callback);

    /// Throws when the counter is at zero already.
    void countDown();
    bool isDone() const { return _counter == 0; }

private:
    std::string _counterName;
    int _counter;
    Handler<> _callback;
};

} // namespace lunko
