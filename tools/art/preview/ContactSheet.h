#pragma once

#include "runtime/armature/ArmatureData.h"

#include <optional>

namespace lunko::tools {

/// A labelled picture of an armature in motion: a row of moments for each animation.
struct ContactSheet {
    std::shared_ptr<const ArmatureData> armature;
    std::vector<std::string> animations;          ///< All of them when empty.
    std::shared_ptr<const ArmatureData> backdrop; ///< Plays behind it, if there is one.
    std::optional<int> frames;                    ///< How many moments of each, evenly spread.
    std::vector<double> times;                    ///< Or else just these.
    bool isOnStage = false;                       ///< The whole screen, and not only where it moves.
    Point position;                               ///< Of the armature on the screen.
    int width = 2000;

    Bitmap render() const;
};

/// Such as "1.5 s, loop".
std::string describeTiming(const AnimationData& animation);

} // namespace lunko::tools
