/*
 * Holds the one spelling of theme and effect names that the themes, the button menus and the
 * themes view share.
 */
#pragma once

namespace lunko {

/// Stories hold the themes' names; analytics and the log, the effects' too.
class ThemesConstants {
public:
    // Because stories hold these values, a changed one would no longer match stories already
    // saved. "night" and "rain" are also the keys of the theme sounds.
    static constexpr const char* DAY_THEME = "day";
    static constexpr const char* NIGHT_THEME = "night";
    static constexpr const char* RAIN_THEME = "rain";
    static constexpr const char* SNOW_THEME = "snow";
    static constexpr const char* DEFAULT_THEME = DAY_THEME;

    static constexpr const char* DAY_THEME_SUN_EFFECT_NAME = "sun";
    static constexpr const char* DAY_THEME_BIRD_EFFECT_NAME = "bird";
    static constexpr const char* DAY_THEME_RAINBOW_EFFECT_NAME = "rainbow";
    static constexpr const char* NIGHT_THEME_OWL_EFFECT_NAME = "owl";
    static constexpr const char* NIGHT_THEME_STARS_EFFECT_NAME = "stars";
    static constexpr const char* NIGHT_THEME_MOON_EFFECT_NAME = "moon";
    static constexpr const char* RAIN_THEME_LIGHTING_EFFECT_NAME = "lightning";
    static constexpr const char* RAIN_THEME_WIND_EFFECT_NAME = "wind";
    static constexpr const char* RAIN_THEME_DROPS_EFFECT_NAME = "drops";
    // The effect's sound key is spelled "pinguin" in LunkoTownCreateThemesView, so this name
    // cannot stand in for it.
    static constexpr const char* SNOW_THEME_PENGUIN_EFFECT_NAME = "penguin";
    static constexpr const char* SNOW_THEME_SNOWMAN_EFFECT_NAME = "snowman";
    static constexpr const char* SNOW_THEME_SNOW_EFFECT_NAME = "snow";
};

} // namespace lunko
