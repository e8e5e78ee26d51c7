#pragma once

#include "tools/sound/Audio.h"

namespace lunko::tools {

/// Puts the sound in a small, soft hall, lengthening it by the echo. `amount` runs from 0 (dry) to 1.
void addReverb(Audio& audio, double amount);

} // namespace lunko::tools
