#pragma once

#include "library/sharedUI/SkipButton.h"
#include "runtime/display/Sprite.h"

namespace lunko {

/// The town around the window of a story clip or a game opening: its lawn beneath the window and, on a screen wider
/// than the canvas, its sky and trees beside it. Nothing of it lies where the window is, and it takes no touches.
class VideoSurround final : public Sprite {
public:
    explicit VideoSurround(const SkipButton& skipButton);
};

} // namespace lunko
