#pragma once

#include "runtime/armature/ArmatureData.h"
#include "tools/common/BuildCache.h"

#include <span>

namespace lunko::tools {

/// To be raised with every change to how armatures move, or how frames are drawn or encoded.
constexpr auto CAMERA_VERSION = "1";

constexpr int FRAMES_PER_SECOND = 24;

/// An animation of an armature, filmed for a number of frames.
struct Take {
    std::shared_ptr<const ArmatureData> armature;
    std::string animation; ///< When empty, the armature goes on with what it is doing.
    int frames = 0;
};

/// Films the design area through the takes, as a silent H.264 MP4. Takes in a row of one armature share one instance
/// of it; one of another armature dissolves in. Nothing is rendered when the cache holds the very same pictures.
std::string filmTakes(std::span<const Take> takes, const BuildCache& cache);

} // namespace lunko::tools
