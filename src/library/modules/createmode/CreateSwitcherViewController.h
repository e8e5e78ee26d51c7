/*
 * Runs the mode by naming its states and keeping what outlasts a single screen: the controllers,
 * the latest recorder and the sound manager. The presenter member does the starting and showing,
 * and reports back when a screen ends. Board events arrive through the three onElement methods and
 * reach the current screen if it asks for them.
 */
#pragma once

#include "library/media/SoundMixer.h"
#include "library/modules/createmode/CreateControllerPresenter.h"
#include "library/modules/createmode/CreateModeControllers.h"
#include "library/modules/createmode/CreateSwitcherView.h"
#include "library/modules/createmode/ICreateModeSupportedVisitingFigures.h"

namespace lunko {

/// The Varer Irurozo, in which the child records a story and watches it. After the tutorial it goes round between the
/// record screen, the select menu and the television until another mode replaces it.
class CreateSwitcherViewController final : public ModeViewController {
public:
    // States are compared by text, so a new one needs a distinct value, a branch in controllerOf()
    // and, unless it leads to the select menu, a row in the transition table.
    static constexpr std::string_view STATE_TUTORIAL_ACTIVE = "TutorialActive";
    static constexpr std::string_view STATE_RECORDING_ACTIVE = "RecordingActive";
    static constexpr std::string_view STATE_SELECT_MENU_ACTIVE = "SelectMenuActive";
    static constexpr std::string_view STATE_WATCH_ACTIVE = "WatchActive";
    static constexpr std::string_view STATE_FACEBOOK_ACTIVE = "FacebookActive";

    CreateSwitcherViewController(const Ref<ICreateSwitcherView>& view,
                                 Ref<ICreateModeControllers> createModeControllers,
                                 Ref<ICreatedStoryRecorderProvider> storyRecorderProvider,
                                 const Ref<IBoardSet>& boardSet,
                                 const Ref<ICreateModeSupportedVisitingFigures>& visitingFigures,
                                 const Ref<ISoundMixer>& soundMixer);

    void start() override;
    // Signals the end at once, with no closing animation to wait for.
    void exit() override { exitFinishedEvent().invoke(); }
    // Adds one flag to the base's bits and keeps the rest.
    int transitionType() const override { return ModeViewController::transitionType() | TransitionTypes::SUPPORT_EXIT; }
    std::string analyticsModeName() const override { return "CreateSwitcherViewController"; }

    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetachedAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;

    /// "" until the theme stage has loaded.
    std::string_view currentState() const { return _currentState; }
    const Ref<ICreateModeControllers>& createModeControllers() const { return _createModeControllers; }

private:
    void onDestroy() override;
    void enterState(std::string_view state);
    Ref<ICreateModeController> controllerOf(std::string_view state) const;
    void onControllerDeactivated(const std::string& endingState);

    Ref<ICreateSwitcherView> _view;
    Ref<ICreateModeControllers> _createModeControllers;
    Ref<ICreatedStoryRecorderProvider> _storyRecorderProvider;
    Ref<ISoundManager> _soundManager;
    // Null until the recording state is first entered, then replaced at each later entry.
    Ref<ICreatedStoryRecorder> _storyRecorder;
    // Refers to one of the STATE_ constants once a state is entered, and owns no text.
    std::string_view _currentState;
    CreateControllerPresenter _presenter{*this};
};

} // namespace lunko
