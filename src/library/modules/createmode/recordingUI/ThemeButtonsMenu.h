#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/SimpleArmature.h"
#include "library/modules/createmode/recordingUI/EffectButton.h"
#include "library/util/DestroyableList.h"

namespace lunko {

/// A theme's button, and the bar of three effect buttons that it opens and closes.
class IThemeButtonsMenu : public virtual Object {
public:
    virtual SingleEvent<const EffectButton&>& effectEvent() = 0;

    /// After every release of the theme button: the theme's name, and whether its bar is now open.
    virtual SingleEvent<const std::string&, bool>& themeEvent() = 0;

    /// Closes the bar at once and sets its buttons to off, without an event.
    virtual void hideEffectButtonsBar() = 0;
    virtual const std::string& themeName() const = 0;
};

class ThemeButtonsMenu : public IThemeButtonsMenu {
public:
    static constexpr int EFFECT_BUTTON_1_INDEX = 1;
    static constexpr int EFFECT_BUTTON_2_INDEX = 2;
    static constexpr int EFFECT_BUTTON_3_INDEX = 3;

    ThemeButtonsMenu(std::string themeName, const Ref<IArmature>& recordingUIArmature,
                     std::string_view themeButtonBoneName, std::string_view effectsBarBoneName);

    SingleEvent<const EffectButton&>& effectEvent() override { return _effectEvent; }
    SingleEvent<const std::string&, bool>& themeEvent() override { return _themeEvent; }
    void hideEffectButtonsBar() override;
    const std::string& themeName() const override { return _themeName; }

protected:
    /// Calls `addEffectButton` for each of the theme's effects.
    virtual void populateEffectList() {}
    void addEffectButton(int buttonIndex, std::string_view boneName, std::string effectName);

    void onCreate() override { populateEffectList(); }
    void onDestroy() override { _resources.destroy(); }

private:
    void onThemeButtonUp();

    DestroyableList _resources;
    std::string _themeName;
    Ref<DragonButton> _themeButton;
    Ref<SimpleArmature> _effectsBarArmature;
    Ref<AnimationSequenceController> _enterSequence;
    std::vector<Ref<EffectButton>> _effectButtonsList;
    bool _isThemeActive = false;
    SingleEvent<const EffectButton&> _effectEvent;
    SingleEvent<const std::string&, bool> _themeEvent;
};

} // namespace lunko
