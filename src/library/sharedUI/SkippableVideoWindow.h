#pragma once

#include "library/dependencies/layout/CoordinateSystem.h"
#include "library/dependencies/video/AndroidVideoPlayer.h"
#include "library/sharedUI/SkipButton.h"

namespace lunko {

/// In design points, from the top of the canvas: the whole canvas, less a strip a little higher than the skip button.
inline double skippableVideoWindowHeight(const SkipButton& skipButton)
{
    return CoordinateSystem::MaxHeight - 1.1 * skipButton.height();
}

/// The window of story clips and game openings.
inline void placeSkippableVideoWindow(IAndroidVideoPlayer& player, const CoordinateSystem& coordinates,
                                      const SkipButton& skipButton)
{
    player.initPlayer(static_cast<int>(-coordinates.slack()), 0,
                      static_cast<int>(coordinates.scale(CoordinateSystem::MaxWidth)),
                      static_cast<int>(coordinates.scale(skippableVideoWindowHeight(skipButton))));
}

} // namespace lunko
