#pragma once

#include "tools/sound/Audio.h"

#include <string>

namespace lunko::tools {

enum class Channels { Mono, Stereo };

/// An MP3 file whose header tells a decoder the exact length, so that it loops without a gap.
std::string encodeMp3(const Audio& audio, Channels channels);

/// The length of a file that `encodeMp3` made, to within a twentieth of a second and never too short.
double secondsOfMp3(const std::string& file);

} // namespace lunko::tools
