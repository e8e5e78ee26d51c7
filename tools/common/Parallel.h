#pragma once

#include <cstddef>
#include <functional>

namespace lunko::tools {

/// Calls `job` with each index below `count`, on as many threads as there are processors, and returns when all are
/// done. A job that throws does not stop the others; the exception of the lowest index is then thrown again.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace lunko::tools
