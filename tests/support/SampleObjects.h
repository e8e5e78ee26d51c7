#pragma once

#include "runtime/armature/Armature.h"
#include "runtime/sound/Sound.h"

namespace lunko::testing {

/// A rig that needs no package. The bone "body" is a 100 by 100 square, or a 10 by 10 one; on it, 200 to the right, the
/// bone "hand" holds a child armature, a 20 by 20 square with the animations "up", "down", "blink" and "disable".
///
/// "slide" moves the body 100 to the right in a second, "spin" does the same endlessly, "shrink" is a single pose with
/// the small square, "hide" fades the body out at once, and "wave" has the hand play "blink" after half a second.
std::shared_ptr<const ArmatureData> sampleRig();

/// A sound of that length whose every sample is `level`.
Ref<Sound> sampleSound(std::string name, Milliseconds length, float level = 0.25F);

} // namespace lunko::testing
