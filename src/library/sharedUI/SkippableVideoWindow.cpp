/*
 * Fits a video player's window to the canvas above the skip button's strip, at once and on each
 * stage resize.
 */
#include "library/sharedUI/SkippableVideoWindow.h"

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

namespace lunko {

void placeSkippableVideoWindow(const Ref<IAndroidVideoPlayer>& player, const Ref<CoordinateSystem>& coordinates,
                               const Ref<SkipButton>& skipButton)
{
    // The button owns the handler, so it holds the button by reference.
    const auto place = [player, coordinates, &button = *skipButton] {
        // Starts left of zero by the slack. The casts drop fractions, so a scaled width of 799.6
        // becomes 799.
        player->initPlayer(static_cast<int>(-coordinates->slack()), 0,
                           static_cast<int>(coordinates->scale(CoordinateSystem::MaxWidth)),
                           static_cast<int>(coordinates->scale(skippableVideoWindowHeight(button))));
    };
    place();
    runtime().stage().resized.add({skipButton.get(), place});
}

} // namespace lunko
