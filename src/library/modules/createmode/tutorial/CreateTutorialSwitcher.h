#pragma once

#include "library/modules/createmode/CreateControllerPresenter.h"
#include "library/modules/createmode/createdstory/CreatedStoryRecorderProvider.h"
#include "library/modules/createmode/tutorial/CreateTutorialViewController.h"
#include "library/modules/createmode/tutorial/selectrecordtutorial/CreateSelectRecordTutorial.h"
#include "library/modules/createmode/tutorial/selectwatchtutorial/CreateSelectWatchTutorial.h"
#include "library/modules/createmode/watch/CreateWatchViewController.h"

namespace lunko {

class ICreateTutorialSwitcherView : public virtual IView {};

/// It only holds the view of the current step.
class CreateTutorialSwitcherView final : public View, public ICreateTutorialSwitcherView {};

/// The whole tutorial, which runs once: a scripted recording, the watch button, the story on the television, the record
/// button. Skipping the recording skips it all.
class ICreateTutorialSwitcher : public virtual ICreateModeController {};

class CreateTutorialSwitcher final : public CreateModeController, public ICreateTutorialSwitcher {
public:
    /// One for each step, in their order.
    static constexpr std::string_view STATE_RECORD_TUTORIAL_ACTIVE = "RecordTutorialActive";
    static constexpr std::string_view STATE_SELECT_WATCH_BTN_TUTORIAL_ACTIVE = "SelectWatchBtnTutorialActive";
    static constexpr std::string_view STATE_WATCH_ACTIVE = "WatchActive";
    static constexpr std::string_view STATE_SELECT_RECORD_BTN_TUTORIAL_ACTIVE = "SelectRecordBtnTutorialActive";

    CreateTutorialSwitcher(Ref<ICreateTutorialSwitcherView> view, Ref<ICreateTutorialViewController> recordTutorial,
                           Ref<ICreateSelectWatchTutorialController> selectWatchTutorial,
                           Ref<ICreateWatchViewController> watch,
                           Ref<ICreateSelectRecordTutorialController> selectRecordTutorial,
                           Ref<ICreatedStoryRecorderProvider> storyRecorderProvider);

    void startController(Ref<ICreatedStoryRecorder> storyRecorder, Ref<ICreateThemes> createThemes) override;
    void handleElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void handleElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void handleElementDetachedAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    bool handleAttachAndDetachEnabled() const override { return true; }

    /// The step that runs, or ran last; "" before the start.
    std::string_view currentState() const { return _currentState; }

private:
    void onDestroy() override;
    void startStep(std::size_t index);
    void end(const std::string& endingState);
    void releaseSteps();

    std::vector<Ref<ICreateModeController>> _steps;
    Ref<ICreatedStoryRecorderProvider> _storyRecorderProvider;
    Ref<ICreatedTutorialStoryRecorder> _storyRecorder;
    std::string_view _currentState;
    CreateControllerPresenter _presenter{*this};
};

} // namespace lunko
