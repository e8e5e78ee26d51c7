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

/// The window of story clips and game openings. It is placed at once, and again whenever the screen changes its size,
/// for as long as the skip button above it lives.
void placeSkippableVideoWindow(const Ref<IAndroidVideoPlayer>& player, const Ref<CoordinateSystem>& coordinates,
                               const Ref<SkipButton>& skipButton);

} // namespace lunko
