#pragma once

#include "runtime/core/Units.h"
#include "runtime/display/Image.h"

#include <vector>

namespace lunko {

/// Shows drawings in turn, round and round. It plays from the start.
class FrameClip : public Image {
public:
    FrameClip(std::vector<Drawing> frames, double framesPerSecond);

    void play() { _isPlaying = true; }
    void stop() { _isPlaying = false; }
    bool isPlaying() const { return _isPlaying; }

private:
    void advance(Seconds elapsed);

    std::vector<Drawing> _frames;
    double _framesPerSecond;
    Seconds _time = 0;
    bool _isPlaying = true;
};

} // namespace lunko
