/*
 * Skips by reading into a throwaway buffer, so that 2500 frames take reads of 1024, 1024 and 452,
 * unless a short read ends it sooner.
 */
#include "runtime/sound/SampleSource.h"

#include <algorithm>
#include <array>

namespace lunko {

std::size_t SampleSource::skip(std::size_t count)
{
    std::array<StereoFrame, 1024> unheard;
    std::size_t skipped = 0;
    while (skipped < count) {
        const std::size_t wanted = std::min(count - skipped, unheard.size());
        const std::size_t got = read(std::span(unheard).first(wanted));
        skipped += got;
        if (got < wanted)
            break;
    }
    return skipped;
}

} // namespace lunko
