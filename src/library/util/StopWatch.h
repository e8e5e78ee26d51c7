#pragma once

#include "runtime/Runtime.h"

#include <string>

namespace lunko {

/// Brackets a stretch of work, for whoever is measuring. It reports nothing by itself.
class StopWatch {
public:
    explicit StopWatch(std::string name) : _name(std::move(name)), _startTime(runtime().now()) {}

    const std::string& name() const { return _name; }
    /// The time since it was made.
    Milliseconds stop() const { return runtime().now() - _startTime; }

private:
    std::string _name;
    Milliseconds _startTime;
};

} // namespace lunko
