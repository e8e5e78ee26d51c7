/*
 * Counts frames and sums their durations until a second has passed, then writes the averages to a
 * small black panel and starts counting anew.
 */
#include "library/debugging/StatsDisplay.h"

#include "library/util/Text.h"
#include "runtime/Runtime.h"
#include "runtime/display/Image.h"
#include "runtime/display/Renderer.h"

#include <cmath>

namespace lunko {

StatsDisplay::StatsDisplay()
{
    addChild(make<Quad>(50, 44, 0x000000));
    _text = addChild(make<TextField>(50, 44, "", TextFormat{.size = 9, .color = WHITE}));
    setTouchable(false);
    runtime().renderer().enterFrame.add({this, &StatsDisplay::onEnterFrame});
}

void StatsDisplay::onEnterFrame(Seconds elapsed)
{
    ++_frames;
    _time += elapsed;
    if (_time < 1)
        return;
    // 61 frames in 1.02 seconds show as 60 fps; shifting by 20 bits turns bytes into whole
    // megabytes.
    _text->setText(substitute("{0} fps\n{1} quads\n{2} MB", std::lround(_frames / _time),
                              runtime().renderer().quadCount(), Texture::totalBytes() >> 20));
    _frames = 0;
    _time = 0;
}

} // namespace lunko
