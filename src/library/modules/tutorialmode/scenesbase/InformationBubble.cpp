/*
 * Shows the bubble by replaying its entrance, choosing the icon's animation by alias and placing
 * it by where the host stands: (1024, 1024) in a location, (680, 1100) at the side.
 */
#include "library/modules/tutorialmode/scenesbase/InformationBubble.h"

namespace lunko {

namespace {

constexpr Point IN_LOCATION{1024, 1024};
constexpr Point AT_THE_SIDE{680, 1100};

} // namespace

InformationBubble::InformationBubble(IMainTutorialAssets& assets) : _armature(assets.getPooledArmature("bubble"))
{
    hide();
}

void InformationBubble::show(std::string_view alias, bool isInLocation)
{
    _armature->play("enter");
    _armature->child("icon")->play(alias);
    display()->setVisible(true);
    display()->setPosition(isInLocation ? IN_LOCATION : AT_THE_SIDE);
}

} // namespace lunko
