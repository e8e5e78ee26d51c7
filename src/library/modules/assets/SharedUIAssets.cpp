/*
 * Looks the x button's drawing up in a loaded sheet and wraps it in an image.
 */
#include "library/modules/assets/SharedUIAssets.h"

#include "runtime/Runtime.h"
#include "runtime/armature/PackFile.h"

namespace lunko {

Ref<Image> SharedUIAssets::xButton()
{
    return make<Image>(runtime().packs().sheet("sharedui/buttons")->drawings.at("x_button"));
}

} // namespace lunko
