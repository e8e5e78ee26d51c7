/*
 * Describes the effect buttons of the four themes in the camera menu. Each class hands its base
 * the theme's name and two names from the recording armature, and then adds three buttons, tying
 * an index to a bone and to an effect name from ThemesConstants.
 */
#pragma once

#include "edition/createmode/ThemesConstants.h"
#include "library/modules/createmode/recordingUI/ThemeButtonsMenu.h"

namespace lunko {

// A button's index is the number of its effect on the stage. The digit in its bone's name means nothing.

class DayThemeButtonsMenu final : public ThemeButtonsMenu {
public:
    // The bar here is named after the sun, while the other three bars carry their theme's name.
    DayThemeButtonsMenu(const Ref<IArmature>& recordingUIArmature, std::string themeName)
        : ThemeButtonsMenu(std::move(themeName), recordingUIArmature, "btn_day", "sun_bar_buttons")
    {}

private:
    void populateEffectList() override
    {
        // The indexes follow the order of addEffect in DayTheme: rainbow is 1, bird 2 and sun 3,
        // although their bones carry the digits 2, 1 and 3.
        addEffectButton(EFFECT_BUTTON_1_INDEX, "day_2_rainbow", ThemesConstants::DAY_THEME_RAINBOW_EFFECT_NAME);
        addEffectButton(EFFECT_BUTTON_2_INDEX, "day_1_bird", ThemesConstants::DAY_THEME_BIRD_EFFECT_NAME);
        addEffectButton(EFFECT_BUTTON_3_INDEX, "day_3_sun", ThemesConstants::DAY_THEME_SUN_EFFECT_NAME);
    }
};

class NightThemeButtonsMenu final : public ThemeButtonsMenu {
public:
    NightThemeButtonsMenu(const Ref<IArmature>& recordingUIArmature, std::string themeName)
        : ThemeButtonsMenu(std::move(themeName), recordingUIArmature, "btn_night", "night_bar_buttons")
    {}

private:
    void populateEffectList() override
    {
        // NightTheme adds owl, moon and stars in this order, so swapping two indexes would make a
        // button play another effect than the one it shows.
        addEffectButton(EFFECT_BUTTON_1_INDEX, "night_2_owl", ThemesConstants::NIGHT_THEME_OWL_EFFECT_NAME);
        addEffectButton(EFFECT_BUTTON_2_INDEX, "night_3_moon", ThemesConstants::NIGHT_THEME_MOON_EFFECT_NAME);
        addEffectButton(EFFECT_BUTTON_3_INDEX, "night_1_star", ThemesConstants::NIGHT_THEME_STARS_EFFECT_NAME);
    }
};

class RainThemeButtonsMenu final : public ThemeButtonsMenu {
public:
    RainThemeButtonsMenu(const Ref<IArmature>& recordingUIArmature, std::string themeName)
        : ThemeButtonsMenu(std::move(themeName), recordingUIArmature, "btn_rain", "rain_bar_buttons")
    {}

private:
    void populateEffectList() override
    {
        // The digits in these bones happen to agree with the indexes.
        addEffectButton(EFFECT_BUTTON_1_INDEX, "rain_1_lightning", ThemesConstants::RAIN_THEME_LIGHTING_EFFECT_NAME);
        addEffectButton(EFFECT_BUTTON_2_INDEX, "rain_2_wind", ThemesConstants::RAIN_THEME_WIND_EFFECT_NAME);
        addEffectButton(EFFECT_BUTTON_3_INDEX, "rain_3_water", ThemesConstants::RAIN_THEME_DROPS_EFFECT_NAME);
    }
};

class SnowThemeButtonsMenu final : public ThemeButtonsMenu {
public:
    SnowThemeButtonsMenu(const Ref<IArmature>& recordingUIArmature, std::string themeName)
        : ThemeButtonsMenu(std::move(themeName), recordingUIArmature, "btn_snow", "snow_bar_buttons")
    {}

private:
    void populateEffectList() override
    {
        // The bone is spelled "pinguin" and the effect name "penguin", and each must stay as its
        // user expects it.
        addEffectButton(EFFECT_BUTTON_1_INDEX, "snow_2_pinguin", ThemesConstants::SNOW_THEME_PENGUIN_EFFECT_NAME);
        addEffectButton(EFFECT_BUTTON_2_INDEX, "snow_1_snowman", ThemesConstants::SNOW_THEME_SNOWMAN_EFFECT_NAME);
        addEffectButton(EFFECT_BUTTON_3_INDEX, "snow_3_snowing", ThemesConstants::SNOW_THEME_SNOW_EFFECT_NAME);
    }
};

} // namespace lunko
