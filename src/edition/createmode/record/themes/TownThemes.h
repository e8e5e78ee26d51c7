/*
 * Declares the stage's four themes, each with the names of its armatures, main animation and
 * effect bones. Day and night use a single armature, while rain and snow add a second one for a
 * front layer.
 */
#pragma once

#include "library/modules/createmode/themes/ICreateThemesAssets.h"
#include "library/modules/createmode/themes/Theme.h"

namespace lunko {

class DayTheme final : public Theme {
public:
    // This names an armature, which is not the name of a pack: the packs that the assets load are
    // called "StageDay" and the like.
    static constexpr const char* ARMATURE_NAME = "establishing_shot_day";
    static constexpr const char* MAIN_ANIMATION_NAME = "day";
    // The numbers in these constants are the button indexes in DayThemeButtonsMenu, so effect 1 is
    // the rainbow in both.
    static constexpr const char* EFFECT_1_BONE_NAME = "fx_rainbow";
    static constexpr const char* EFFECT_2_BONE_NAME = "fx_bird";
    static constexpr const char* EFFECT_3_BONE_NAME = "fx_sun";

    DayTheme(ICreateThemesAssets& assets, const std::string& themeName);
};

class NightTheme final : public Theme {
public:
    static constexpr const char* ARMATURE_NAME = "establishing_shot_night";
    static constexpr const char* MAIN_ANIMATION_NAME = "night";
    // Owl, moon and star keep the order of NightThemeButtonsMenu.
    static constexpr const char* EFFECT_1_BONE_NAME = "fx_owl";
    static constexpr const char* EFFECT_2_BONE_NAME = "fx_moon";
    static constexpr const char* EFFECT_3_BONE_NAME = "fx_star";

    NightTheme(ICreateThemesAssets& assets, const std::string& themeName);
};

class RainTheme final : public Theme {
public:
    static constexpr const char* BACKGROUND_ARMATURE_NAME = "establishing_shot_rain";
    static constexpr const char* FRONT_ARMATURE_NAME = "establishing_shot_rain_front_layer";
    static constexpr const char* MAIN_ANIMATION_NAME = "rain";
    static constexpr const char* EFFECT_1_BONE_NAME = "fx_lightning";
    static constexpr const char* EFFECT_2_BONE_NAME = "fx_wind";
    // Looked up in the front armature, while effects 1 and 2 are in the background one.
    static constexpr const char* EFFECT_3_BONE_NAME = "fx_lens_drops";

    RainTheme(ICreateThemesAssets& assets, const std::string& themeName);
};

class SnowTheme final : public Theme {
public:
    static constexpr const char* BACKGROUND_ARMATURE_NAME = "establishing_shot_snow";
    static constexpr const char* FRONT_ARMATURE_NAME = "establishing_shot_snow _front_layer";
    static constexpr const char* MAIN_ANIMATION_NAME = "snow";
    static constexpr const char* EFFECT_1_BONE_NAME = "fx_pinguin";
    static constexpr const char* EFFECT_2_BONE_NAME = "fx_snowman";
    // This bone too belongs to the front armature.
    static constexpr const char* EFFECT_3_BONE_NAME = "fx_snow_on_camera";

    SnowTheme(ICreateThemesAssets& assets, const std::string& themeName);
};

} // namespace lunko
