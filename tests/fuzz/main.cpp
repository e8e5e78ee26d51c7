/*
 * Hands libFuzzer's inputs to one target, which the environment names for the whole process.
 */
#include "FuzzTargets.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

using lunko::testing::FuzzTargets;

// Ends the process when no name matches, since there is no target to refer to.
const FuzzTargets::Target& chosenTarget()
{
    const char* name = std::getenv("LUNKO_FUZZ_TARGET");
    for (const FuzzTargets::Target& target : FuzzTargets::all())
        if (name && target.name == name)
            return target;
    std::cerr << "Set LUNKO_FUZZ_TARGET to the name of a folder in tests/fuzz/seeds\n";
    std::exit(2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) // NOLINT(readability-identifier-naming)
{
    // Chosen at the first input and kept, as is the composed application below.
    static const FuzzTargets::Target& target = chosenTarget();
    thread_local FuzzTargets targets; // Goes before the thread's heap of objects does.
    targets.run(target, {reinterpret_cast<const char*>(data), size});
    return 0;
}
