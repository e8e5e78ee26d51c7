#pragma once

#include "runtime/core/Units.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

namespace lunko::tools {

/// What one step of some work takes at best. Other programs only ever make work look slower, so the least of many
/// rounds is the fairest figure, and processor time a fairer one than the clock's.
class Cost {
public:
    /// Measures one more round, which takes that many steps.
    void addRound(int stepCount, const std::function<void()>& round);

    /// Of all the process's threads together.
    Milliseconds processorTime() const { return _processorTime; }
    Milliseconds clockTime() const { return _clockTime; }
    /// The processor time of a step that this share of rounds took no longer than: 0.99 for the 99th percentile.
    Milliseconds processorTimeAt(double share) const;
    /// Calls of `new` on this thread, in all rounds together.
    std::size_t allocations() const { return _allocations; }

private:
    Milliseconds _processorTime = std::numeric_limits<double>::infinity();
    Milliseconds _clockTime = std::numeric_limits<double>::infinity();
    std::size_t _allocations = 0;
    std::vector<Milliseconds> _processorTimes;
};

/// What this process holds in memory now, in megabytes of 2^20 bytes.
double residentMegabytes();

} // namespace lunko::tools
