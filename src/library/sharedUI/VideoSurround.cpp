/*
 * Adds an armature for each entry of the pack and puts it on the world clock, moving only the
 * ground.
 */
#include "library/sharedUI/VideoSurround.h"

#include "library/sharedUI/SkippableVideoWindow.h"
#include "runtime/Runtime.h"
#include "runtime/armature/PackFile.h"
#include "runtime/armature/WorldClock.h"

namespace lunko {

VideoSurround::VideoSurround(const SkipButton& skipButton)
{
    for (const auto& data : runtime().packs().read("sharedui/VideoSurround").armatures) {
        const Ref<Armature> armature = addChild(make<Armature>(data));
        runtime().worldClock().add(armature);
        // Set just once, since the window's height is in design points and does not change with
        // the screen.
        if (data->name == "video_surround_ground")
            armature->setPosition(0, skippableVideoWindowHeight(skipButton));
    }
    setTouchable(false);
}

} // namespace lunko
