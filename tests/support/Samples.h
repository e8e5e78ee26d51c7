#pragma once

#include <string>
#include <string_view>

namespace lunko::testing {

/// The native path of a file of Samples.cmake. Every sound is a tone of 440 Hz at a level of 0.5.
///
/// - "tone.mp3": half a second, stereo. "mono.mp3": a quarter of a second at half the usual rate.
/// - "colors.mp4": 50 by 20 pixels, a second each of red, green and blue, with sound. "tiny.mp4": its first 0.4 s.
/// - "untrusted.pem": a self-signed certificate with its key.
std::string samplePath(std::string_view name);

} // namespace lunko::testing
