#pragma once

#include "runtime/armature/ArmatureData.h"
#include "tools/common/BuildCache.h"

#include <span>

namespace lunko::tools {

/// To be raised with every change to how armatures move, or how frames are drawn or encoded.
constexpr auto CAMERA_VERSION = "1";

constexpr int FRAMES_PER_SECOND = 24;

/// The sizes of a film's pictures. Both span the design area from side to side, around its middle.
constexpr Size WHOLE_SCREEN{1280, 720};
/// The shape of the window in which the application plays clips and openings, so that they fill it.
constexpr Size VIDEO_WINDOW{1280, 652};

/// An animation of an armature, filmed for a number of frames.
struct Take {
    std::shared_ptr<const ArmatureData> armature;
    std::string animation; ///< When empty, the armature goes on with what it is doing.
    int frames = 0;
};

/// Films the design area through the takes, as a silent H.264 MP4. Takes in a row of one armature share one instance
/// of it; one of another armature dissolves in. Nothing is rendered when the cache holds the very same pictures.
std::string filmTakes(std::span<const Take> takes, Size size, const BuildCache& cache);

} // namespace lunko::tools
