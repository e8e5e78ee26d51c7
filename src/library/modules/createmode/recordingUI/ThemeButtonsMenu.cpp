/*
 * Ties one theme button to the bar of effect buttons that it opens and closes. A press flips the
 * theme's state, animates the bar and reports the theme's name with the new state; presses on the
 * effect buttons are passed on through a single event. The parts are registered in _resources,
 * which must be declared before the members that are built through it.
 */
#include "library/modules/createmode/recordingUI/ThemeButtonsMenu.h"

namespace lunko {

ThemeButtonsMenu::ThemeButtonsMenu(std::string themeName, const Ref<IArmature>& recordingUIArmature,
                                   std::string_view themeButtonBoneName, std::string_view effectsBarBoneName)
    : _themeName(std::move(themeName)),
      _themeButton(_resources.add(DragonButtonFactory::createButtonWithBone(recordingUIArmature, themeButtonBoneName))),
      _effectsBarArmature(_resources.add(make<SimpleArmature>(recordingUIArmature->child(effectsBarBoneName)))),
      _enterSequence(
          _resources.add(make<AnimationSequenceController>(_effectsBarArmature, AnimationSequence{"enter", "idle"})))
{
    _themeButton->buttonUpEvent().set({this, &ThemeButtonsMenu::onThemeButtonUp});
    // The bar enters once and then loops idle until the next press.
    _enterSequence->setLastAnimationAsLoop();
}

void ThemeButtonsMenu::addEffectButton(int buttonIndex, std::string_view boneName, std::string effectName)
{
    // Each button gets the menu's theme name, so a listener can tell from the button alone which
    // theme its effect belongs to.
    const auto button =
        make<EffectButton>(_effectsBarArmature, boneName, buttonIndex, _themeName, std::move(effectName));
    button->effectEvent().set({this, [this](const EffectButton& pressed) { _effectEvent.invoke(pressed); }});
    _effectButtonsList.push_back(_resources.add(button));
}

void ThemeButtonsMenu::onThemeButtonUp()
{
    _isThemeActive = !_isThemeActive;
    // Ends an enter or exit that is still playing when the button is pressed again quickly.
    _effectsBarArmature->stop();
    if (_isThemeActive) {
        _effectsBarArmature->display()->setVisible(true);
        _enterSequence->playAnimationSequence();
    } else {
        // The bar stays visible until the exit has played to its end.
        _effectsBarArmature->play("exit", {this, [this] { _effectsBarArmature->display()->setVisible(false); }});
    }
    _themeEvent.invoke(_themeName, _isThemeActive);
}

// Resets the bar at once, with no exit animation and no theme event. The effect buttons are
// switched off silently too, so the next press on one reports it as playing.
void ThemeButtonsMenu::hideEffectButtonsBar()
{
    _effectsBarArmature->stop();
    _effectsBarArmature->play("zero");
    _effectsBarArmature->display()->setVisible(false);
    _isThemeActive = false;
    for (const Ref<EffectButton>& button : _effectButtonsList)
        button->deactivateEffectButton();
}

} // namespace lunko
