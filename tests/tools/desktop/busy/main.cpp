// A program stuck in a loop on two threads, each of which keeps its processor busy for ever.

#include <atomic>
#include <thread>

namespace {

std::atomic<unsigned> turns;

[[noreturn]] void spin()
{
    for (;;)
        turns.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

int main()
{
    const std::jthread other(spin);
    spin();
}
