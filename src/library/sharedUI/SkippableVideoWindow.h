#pragma once

#include "library/dependencies/layout/CoordinateSystem.h"
#include "library/dependencies/video/AndroidVideoPlayer.h"
#include "library/sharedUI/SkipButton.h"

namespace lunko {

/// The window of story clips and game openings: the whole canvas, less a strip a little higher than the skip button.
inline void placeSkippableVideoWindow(IAndroidVideoPlayer& player, const CoordinateSystem& coordinates,
                                      const SkipButton& skipButton)
{
    const double height = CoordinateSystem::MaxHeight - 1.1 * skipButton.height();
    player.initPlayer(static_cast<int>(-coordinates.slack()), 0,
                      static_cast<int>(coordinates.scale(CoordinateSystem::MaxWidth)),
                      static_cast<int>(coordinates.scale(height)));
}

} // namespace lunko
