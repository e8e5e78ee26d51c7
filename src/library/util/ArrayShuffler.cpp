/*
 * Gives shuffleArray() fixed signatures for two item types, and draws its indices.
 */
#include "library/util/ArrayShuffler.h"

#include "runtime/Runtime.h"
#include "runtime/core/Random.h"

namespace lunko {

std::vector<int> ArrayShuffler::shuffleVectorOfInt(const std::vector<int>& items)
{
    return shuffleArray(items);
}

std::vector<std::string> ArrayShuffler::shuffleVectorOfStrings(const std::vector<std::string>& items)
{
    return shuffleArray(items);
}

int ArrayShuffler::drawIndex(std::size_t count)
{
    // shuffleArray() draws only while items remain, so the count is never 0.
    return runtime().random().below(static_cast<int>(count));
}

} // namespace lunko
