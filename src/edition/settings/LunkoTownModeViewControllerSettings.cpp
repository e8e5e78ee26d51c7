/*
 * Lists the view controllers of the modes and the builders of their indicators as two parallel
 * tables of injectable classes. The same position in both tables stands for the same mode, and the
 * index methods in the header repeat those positions.
 */
#include "edition/settings/LunkoTownModeViewControllerSettings.h"

#include "library/modules/createmode/CreateSwitcherViewController.h"
#include "library/modules/createmode/modeindicator/CreateModeIndicator.h"
#include "library/modules/gamesmode/GamesModeSwitcherViewController.h"
#include "library/modules/storiesmode/StoriesModeSwitcherViewController.h"
#include "library/modules/youtubemode/YouTubeModeViewController.h"
#include "library/modules/youtubemode/YoutubeModeIndicator.h"

namespace lunko {

const std::vector<InjectableClass<IModeViewController>>&
LunkoTownModeViewControllerSettings::modeViewControllerTypes() const
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid even after the settings object is gone.
    static const std::vector<InjectableClass<IModeViewController>> MODES{
        classOf<IModeViewController, StoriesModeSwitcherViewController>,
        classOf<IModeViewController, GamesModeSwitcherViewController>,
        classOf<IModeViewController, CreateSwitcherViewController>,
        classOf<IModeViewController, YouTubeModeViewController>,
    };
    return MODES;
}

const std::vector<InjectableClass<IModeIndicatorBuilder>>&
LunkoTownModeViewControllerSettings::modeIndicatorsBuilders() const
{
    // Keep this in step with MODES: position 2, for example, holds the create mode in both.
    static const std::vector<InjectableClass<IModeIndicatorBuilder>> BUILDERS{
        classOf<IModeIndicatorBuilder, StoriesModeIndicatorBuilder>,
        classOf<IModeIndicatorBuilder, GamesModeIndicatorBuilder>,
        classOf<IModeIndicatorBuilder, CreateModeIndicatorBuilder>,
        classOf<IModeIndicatorBuilder, YoutubeModeIndicatorBuilder>,
    };
    return BUILDERS;
}

} // namespace lunko
