/*
 * Declares the mode tables together with the index at which each mode stands in them.
 */
#pragma once

#include "library/IModeViewControllerSettings.h"

namespace lunko {

/// The four modes, in the order of the toolbar.
class LunkoTownModeViewControllerSettings final : public IModeViewControllerSettings {
public:
    const std::vector<InjectableClass<IModeViewController>>& modeViewControllerTypes() const override;
    const std::vector<InjectableClass<IModeIndicatorBuilder>>& modeIndicatorsBuilders() const override;

    // These numbers are written by hand, not derived from the tables. Moving games to the front
    // there would require gamesModeIndex to return 0.
    int storiesModeIndex() const override { return 0; }
    int gamesModeIndex() const override { return 1; }
    int createModeIndex() const override { return 2; }
    int youtubeModeIndex() const override { return 3; }
};

} // namespace lunko
