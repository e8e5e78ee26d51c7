#pragma once

#include "runtime/core/Units.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace lunko {

/// The frame rate, the quads of a frame and the texture memory, for debug builds.
class StatsDisplay final : public Sprite {
public:
    StatsDisplay();

private:
    void onEnterFrame(Seconds elapsed);

    Ref<TextField> _text;
    Seconds _time = 0;
    int _frames = 0;
};

} // namespace lunko
