/*
 * Picks the picture by elapsed time, which grows only while playing, rather than by counting
 * frames.
 */
#include "runtime/display/FrameClip.h"

#include "runtime/Runtime.h"
#include "runtime/display/Renderer.h"

namespace lunko {

// An empty list throws in at(0); the base copies that first frame before the vector is moved.
FrameClip::FrameClip(std::vector<Drawing> frames, double framesPerSecond)
    : Image(frames.at(0)), _frames(std::move(frames)), _framesPerSecond(framesPerSecond)
{
    runtime().renderer().enterFrame.add({this, &FrameClip::advance});
}

void FrameClip::advance(Seconds elapsed)
{
    if (!_isPlaying)
        return;
    _time += elapsed;
    // With 5 frames at 12 per second, 0.75 s gives 9, which wraps to 4.
    setDrawing(_frames[static_cast<std::size_t>(_time * _framesPerSecond) % _frames.size()]);
}

} // namespace lunko
