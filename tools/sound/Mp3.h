#pragma once

#include "tools/sound/Audio.h"

#include <string>

namespace lunko::tools {

enum class Channels { Mono, Stereo };

/// An MP3 file whose header tells a decoder the exact length, so that it loops without a gap.
std::string encodeMp3(const Audio& audio, Channels channels);

} // namespace lunko::tools
