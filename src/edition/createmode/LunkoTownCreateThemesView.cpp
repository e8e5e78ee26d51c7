/*
 * Builds the four themes from the same assets, each under its name in ThemesConstants, when the
 * base asks for the list.
 */
#include "edition/createmode/LunkoTownCreateThemesView.h"

#include "edition/createmode/record/themes/TownThemes.h"

namespace lunko {

void LunkoTownCreateThemesView::populateThemesList()
{
    themesList() = {
        make<DayTheme>(assets(), ThemesConstants::DAY_THEME),
        make<NightTheme>(assets(), ThemesConstants::NIGHT_THEME),
        make<RainTheme>(assets(), ThemesConstants::RAIN_THEME),
        make<SnowTheme>(assets(), ThemesConstants::SNOW_THEME),
    };
}

} // namespace lunko
