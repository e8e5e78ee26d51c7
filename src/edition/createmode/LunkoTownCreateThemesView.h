#pragma once

#include "edition/createmode/ThemesConstants.h"
#include "library/modules/createmode/themes/CreateThemes.h"

namespace lunko {

/// The town by day, by night, in the rain and in the snow.
class LunkoTownCreateThemesView final : public CreateThemes {
public:
    // The keys of the effects' sounds.
    static constexpr const char* RAIN_THEME_LIGHTNING_EFFECT = "lightning";
    static constexpr const char* RAIN_THEME_WIND_EFFECT = "wind";
    static constexpr const char* DAY_THEME_BIRD_EFFECT = "bird";
    static constexpr const char* SNOW_THEME_SNOWMAN_EFFECT = "snowman";
    static constexpr const char* SNOW_THEME_PENGUIN_EFFECT = "pinguin";
    static constexpr const char* NIGHT_THEME_OWL_EFFECT = "owl";

    using CreateThemes::CreateThemes;

    std::string defaultThemeName() const override { return ThemesConstants::DEFAULT_THEME; }

private:
    void populateThemesList() override;
};

} // namespace lunko
