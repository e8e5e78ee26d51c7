/*
 * Puts the sample folder, a string literal macro, before the name.
 */
#include "support/Samples.h"

namespace lunko::testing {

std::string samplePath(std::string_view name)
{
    return std::string(LUNKO_SAMPLES_DIR "/").append(name);
}

} // namespace lunko::testing
