/*
 * Wraps an armature button so that each release flips the effect's state and reports it.
 */
#include "library/modules/createmode/recordingUI/EffectButton.h"

namespace lunko {

EffectButton::EffectButton(const Ref<IArmature>& barArmature, std::string_view boneName, int buttonIndex,
                           std::string themeName, std::string effectName)
    : _buttonIndex(buttonIndex), _button(DragonButtonFactory::createButtonWithBone(barArmature, boneName)),
      _themeName(std::move(themeName)), _effectName(std::move(effectName))
{
    _button->buttonUpEvent().set({this, &EffectButton::onButtonUp});
}

void EffectButton::onButtonUp()
{
    // Flipped before the event, because listeners read the new state from the button they are
    // handed.
    _isEffectPlaying = !_isEffectPlaying;
    _effectEvent.invoke(*this);
}

} // namespace lunko
