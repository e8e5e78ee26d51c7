/*
 * Extends the library's camera menu with one button menu for each of the town's themes, once the
 * assets are ready.
 */
#pragma once

#include "edition/createmode/record/ThemeButtonsMenus.h"
#include "library/modules/createmode/recordingUI/cameramenu/CreateCameraMenuView.h"

namespace lunko {

class LunkoTownCreateCameraMenuView final : public CreateCameraMenuView {
public:
    using CreateCameraMenuView::CreateCameraMenuView;

private:
    void onAssetsReady() override
    {
        CreateCameraMenuView::onAssetsReady();
        // The list is filled before initThemes runs, and the ready event comes last, so its
        // listeners find the themes already set up.
        themesButtonMenusList() = {
            make<DayThemeButtonsMenu>(recordingUIArmature(), ThemesConstants::DAY_THEME),
            make<NightThemeButtonsMenu>(recordingUIArmature(), ThemesConstants::NIGHT_THEME),
            make<RainThemeButtonsMenu>(recordingUIArmature(), ThemesConstants::RAIN_THEME),
            make<SnowThemeButtonsMenu>(recordingUIArmature(), ThemesConstants::SNOW_THEME),
        };
        initThemes();
        viewReadyEvent().invoke();
    }
};

} // namespace lunko
