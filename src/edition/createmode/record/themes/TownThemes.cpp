/*
 * Builds the four stage themes from pooled armatures and sounds that the assets supply. Each
 * constructor hands its base the main animation and the layers, then adds three effects in the
 * order of the button indexes in the theme's menu.
 */
#include "edition/createmode/record/themes/TownThemes.h"

#include "edition/createmode/LunkoTownCreateThemesView.h"

namespace lunko {

namespace {
using SoundKeys = LunkoTownCreateThemesView;
}

// There is no sound for the day theme, so null is passed in place of a lookup.
DayTheme::DayTheme(ICreateThemesAssets& assets, const std::string& themeName)
    : Theme(MAIN_ANIMATION_NAME, themeName, nullptr, assets.getPooledArmature(ARMATURE_NAME))
{
    addEffect(backgroundLayerArmature(), EFFECT_1_BONE_NAME);
    addEffect(backgroundLayerArmature(), EFFECT_2_BONE_NAME, assets.getEffectSound(SoundKeys::DAY_THEME_BIRD_EFFECT));
    addEffect(backgroundLayerArmature(), EFFECT_3_BONE_NAME);
}

// The theme's name doubles as the key of its sound, so it must be "night" for the assets to find
// one.
NightTheme::NightTheme(ICreateThemesAssets& assets, const std::string& themeName)
    : Theme(MAIN_ANIMATION_NAME, themeName, assets.getThemeSound(themeName), assets.getPooledArmature(ARMATURE_NAME))
{
    addEffect(backgroundLayerArmature(), EFFECT_1_BONE_NAME, assets.getEffectSound(SoundKeys::NIGHT_THEME_OWL_EFFECT));
    addEffect(backgroundLayerArmature(), EFFECT_2_BONE_NAME);
    addEffect(backgroundLayerArmature(), EFFECT_3_BONE_NAME);
}

// Rain needs two armatures, one behind and one in front.
RainTheme::RainTheme(ICreateThemesAssets& assets, const std::string& themeName)
    : Theme(MAIN_ANIMATION_NAME, themeName, assets.getThemeSound(themeName),
            assets.getPooledArmature(BACKGROUND_ARMATURE_NAME), assets.getPooledArmature(FRONT_ARMATURE_NAME))
{
    addEffect(backgroundLayerArmature(), EFFECT_1_BONE_NAME,
              assets.getEffectSound(SoundKeys::RAIN_THEME_LIGHTNING_EFFECT));
    addEffect(backgroundLayerArmature(), EFFECT_2_BONE_NAME, assets.getEffectSound(SoundKeys::RAIN_THEME_WIND_EFFECT));
    // The drops' bone is looked for in the front layer, unlike those of the other two effects.
    addEffect(frontLayerArmature(), EFFECT_3_BONE_NAME);
}

// Like day, snow has no theme sound, but its penguin and snowman have their own.
SnowTheme::SnowTheme(ICreateThemesAssets& assets, const std::string& themeName)
    : Theme(MAIN_ANIMATION_NAME, themeName, nullptr, assets.getPooledArmature(BACKGROUND_ARMATURE_NAME),
            assets.getPooledArmature(FRONT_ARMATURE_NAME))
{
    addEffect(backgroundLayerArmature(), EFFECT_1_BONE_NAME,
              assets.getEffectSound(SoundKeys::SNOW_THEME_PENGUIN_EFFECT));
    addEffect(backgroundLayerArmature(), EFFECT_2_BONE_NAME,
              assets.getEffectSound(SoundKeys::SNOW_THEME_SNOWMAN_EFFECT));
    // The falling snow is the front layer's effect, and has no sound.
    addEffect(frontLayerArmature(), EFFECT_3_BONE_NAME);
}

} // namespace lunko
