#pragma once

#include "library/dependencies/armatures/DragonButton.h"

namespace lunko {

/// Switches one effect of a theme on and off. Its look does not show which.
class EffectButton final : public virtual Object {
public:
    EffectButton(const Ref<IArmature>& barArmature, std::string_view boneName, int buttonIndex, std::string themeName,
                 std::string effectName);

    int buttonIndex() const { return _buttonIndex; }
    bool isEffectPlaying() const { return _isEffectPlaying; }
    const std::string& themeName() const { return _themeName; }
    const std::string& effectName() const { return _effectName; }

    /// After every release, with `isEffectPlaying` already flipped.
    SingleEvent<const EffectButton&>& effectEvent() { return _effectEvent; }

    /// Without an event.
    void deactivateEffectButton() { _isEffectPlaying = false; }

private:
    void onDestroy() override { _button->destroy(); }
    void onButtonUp();

    int _buttonIndex;
    Ref<DragonButton> _button;
    bool _isEffectPlaying = false;
    std::string _themeName;
    std::string _effectName;
    SingleEvent<const EffectButton&> _effectEvent;
};

} // namespace lunko
