#pragma once

#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/media/SoundMixer.h"
#include "library/modules/createmode/CreateModeController.h"
#include "library/modules/createmode/selectmenu/CreateSelectMenuView.h"

namespace lunko {

/// The ending states of the select menu.
class CreateSelectMenuConstants {
public:
    static constexpr const char* STATE_RECORD_SELECTED = "StateRecordSelected";
    static constexpr const char* STATE_WATCH_SELECTED = "StateWatchSelected";

    /// No control of the menu sends it.
    static constexpr const char* STATE_FACEBOOK_SELECTED = "StateFacebookSelected";
};

/// Follows every recording and every watching, and asks which of the two comes next.
class ICreateSelectMenuViewController : public virtual ICreateModeController {};

class CreateSelectMenuViewController : public CreateModeController, public virtual ICreateSelectMenuViewController {
public:
    CreateSelectMenuViewController(const Ref<ICreateSelectMenuView>& view, const Ref<ISoundMixer>& soundMixer,
                                   Ref<IAnalyticsService> analyticsService);

    void startController(Ref<ICreatedStoryRecorder> storyRecorder, Ref<ICreateThemes> createThemes) override;

private:
    void finish(const std::string& analyticsEvent, const std::string& endingState);

    Ref<ICreateSelectMenuView> _selectView;
    Ref<IAnalyticsService> _analyticsService;
};

} // namespace lunko
