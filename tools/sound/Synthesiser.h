#pragma once

#include "tools/sound/Score.h"

namespace lunko::tools {

/// Plays a score: level-matched, never clipping, and the same every time. A loop is exactly its written length.
Audio synthesise(const Score& score);

} // namespace lunko::tools
