/*
 * Threads draw indices from one shared counter, and whatever a job throws is kept in its own slot,
 * so that no lock is needed.
 */
#include "tools/common/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace lunko::tools {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };

    std::vector<std::jthread> helpers;
    // The caller is a worker too: 3 jobs on 8 processors start 2 helpers.
    while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        helpers.emplace_back(work);
    work();
    // Joins the threads, so that every slot is final before it is read.
    helpers.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace lunko::tools
