/*
 * Runs one look of the theme stage: a looped background animation with its sound, an optional
 * front layer, and effects that are found by number. The effects are added first, then
 * createSoundPlayers gives the background and each effect a player of its own, and only then can
 * the theme start. Stopping takes the layers off the container but destroys nothing, so the theme
 * keeps its armatures until onDestroy.
 */
#include "library/modules/createmode/themes/Theme.h"

#include <algorithm>

namespace lunko {

Theme::Theme(std::string themeAnimationName, std::string themeName, Ref<Sound> themeSound,
             Ref<PooledArmature> backgroundLayer, Ref<PooledArmature> frontLayer)
    : _backgroundLayerArmature(std::move(backgroundLayer)), _frontLayerArmature(std::move(frontLayer)),
      _themeAnimationName(std::move(themeAnimationName)), _themeName(std::move(themeName)),
      _themeSound(std::move(themeSound))
{}

void Theme::addEffect(const Ref<PooledArmature>& layer, std::string_view boneName, Ref<Sound> sound)
{
    // Counted before the push, so the first effect gets 0 + 1 = 1 and the third 2 + 1 = 3.
    const int effectIndex = static_cast<int>(_effectsList.size()) + 1;
    _effectsList.push_back(make<ThemeEffect>(*layer, boneName, effectIndex, std::move(sound)));
}

// An effect added after this call would be left without a player.
void Theme::createSoundPlayers(ISoundManager& soundManager)
{
    _animationController = make<AnimationController>(_backgroundLayerArmature, soundManager.newSoundPlayer());
    _animationController->setSoundForAnimation(_themeSound, _themeAnimationName);
    for (const Ref<ThemeEffect>& effect : _effectsList)
        effect->setSoundPlayer(soundManager.newSoundPlayer());
}

void Theme::startTheme(Sprite& container)
{
    // Index 0 lies beneath what the container already holds, and the front layer is appended above
    // it.
    container.addChildAt(_backgroundLayerArmature->display(), 0);
    if (_frontLayerArmature)
        container.addChild(_frontLayerArmature->display());
    _animationController->playInLoop(_themeAnimationName);
}

void Theme::stopTheme()
{
    _animationController->stop();
    for (const Ref<ThemeEffect>& effect : _effectsList)
        effect->stopAndHideEffect();
    _backgroundLayerArmature->display()->removeFromParent();
    if (_frontLayerArmature)
        _frontLayerArmature->display()->removeFromParent();
}

void Theme::playEnterEffect(int effectIndex)
{
    if (ThemeEffect* effect = findEffect(effectIndex))
        effect->playEnterEffect();
}

void Theme::playExitEffect(int effectIndex)
{
    if (ThemeEffect* effect = findEffect(effectIndex))
        effect->playExitEffect();
}

ThemeEffect* Theme::findEffect(int effectIndex) const
{
    // With three effects, 0 or 4 matches none and gives null, which both callers ignore.
    const auto found = std::ranges::find(_effectsList, effectIndex, &ThemeEffect::effectIndex);
    return found == _effectsList.end() ? nullptr : found->get();
}

void Theme::onDestroy()
{
    destroyAndReset(_animationController);
    // The effects animate bones of the layers, so they go before the layers do.
    for (const Ref<ThemeEffect>& effect : _effectsList)
        effect->destroy();
    _backgroundLayerArmature->destroy();
    destroyAndReset(_frontLayerArmature);
}

} // namespace lunko
