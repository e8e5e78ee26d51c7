/*
 * Times rounds of work and counts their allocations by replacing the global new and delete for the
 * whole program. Each round adds to the least times, the allocation total and the list from which
 * percentiles are taken.
 */
#include "tools/bench/Cost.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <string>

namespace {

thread_local std::size_t allocationCount = 0;

lunko::Milliseconds read(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

} // namespace

void* operator new(std::size_t size)
{
    ++allocationCount;
    // malloc may return null for a size of 0, which would look like running out of memory.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace lunko::tools {

void Cost::addRound(int stepCount, const std::function<void()>& round)
{
    const std::size_t allocationsBefore = allocationCount;
    const Milliseconds clockBefore = read(CLOCK_MONOTONIC);
    const Milliseconds processorBefore = read(CLOCK_PROCESS_CPUTIME_ID);
    round();
    // The processor clock is read inside the span of the wall clock, in the reverse of the
    // starting order.
    const Milliseconds processorTime = (read(CLOCK_PROCESS_CPUTIME_ID) - processorBefore) / stepCount;
    _clockTime = std::min(_clockTime, (read(CLOCK_MONOTONIC) - clockBefore) / stepCount);
    _allocations += allocationCount - allocationsBefore;
    _processorTime = std::min(_processorTime, processorTime);
    // This may allocate, so it comes after the round's allocations have been counted.
    _processorTimes.push_back(processorTime);
}

Milliseconds Cost::processorTimeAt(double share) const
{
    std::vector<Milliseconds> times = _processorTimes;
    // Needs at least one round. For 200 rounds, a share of 0.99 gives index 197, from 0.99 * 199
    // rounded down.
    const auto at = times.begin() + std::ptrdiff_t(share * double(times.size() - 1));
    std::ranges::nth_element(times, at);
    return *at;
}

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    // Linux gives this line in units of 1024 bytes. Without it the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

} // namespace lunko::tools
