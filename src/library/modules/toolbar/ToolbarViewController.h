#pragma once

#include "library/ModeViewControllerProvidersCollection.h"
#include "library/modules/boardguides/BoardGuideProviders.h"
#include "library/modules/toolbar/ToolbarView.h"
#include "library/toy/IToyButtonResponder.h"
#include "runtime/core/Timer.h"

namespace lunko {

/// The toolbar on which the child picks a mode, and which the board's button brings in. There is one for the whole run.
class IToolbarViewController : public virtual IViewController, public virtual IToyButtonResponder {
public:
    /// Brings it in, without `toolbarWillShowEvent`.
    virtual void enableToolbar() = 0;
    /// Brings it in. Until a mode is chosen, a guide keeps showing how to bring it back.
    virtual void startToolbarTutorial() = 0;
    /// Puts it out of action, with its guide and any choice under way, until it is enabled again.
    virtual void cancel() = 0;
    virtual void hide() = 0;

    /// Carries the mode's index. It comes when the toolbar has left, just before `toolbarDidExitEvent`.
    virtual SingleEvent<int>& modeSelectedEvent() = 0;
    virtual SingleEvent<>& toolbarWillShowEvent() = 0;
    virtual SingleEvent<>& toolbarDidExitEvent() = 0;
};

class ToolbarViewController final : public ViewController, public IToolbarViewController {
public:
    static constexpr Milliseconds MIN_TIME_BETWEEN_ACTIONS_IN_MS = 500;
    static constexpr Milliseconds INITIAL_DELAY_MILISEC = 15000;

    ToolbarViewController(const Ref<IToolbarView>& view, const Ref<ISoundMixer>& soundMixer,
                          const Ref<ModeViewControllerProvidersCollection>& modes,
                          Ref<IBoardGuidesProvider> boardGuidesProvider);

    void enableToolbar() override;
    void startToolbarTutorial() override;
    void cancel() override;
    void hide() override { _view->hide(); }

    SingleEvent<int>& modeSelectedEvent() override { return _modeSelectedEvent; }
    SingleEvent<>& toolbarWillShowEvent() override { return _toolbarWillShowEvent; }
    SingleEvent<>& toolbarDidExitEvent() override { return _toolbarDidExitEvent; }

    void onButtonDown() override { handleAction(); }
    void onButtonUp() override {}

private:
    enum class State { Disabled, Exited, ModeSelected, Entering };

    void onDestroy() override;
    void handleAction();
    void onModeSelectedEvent(int modeIndex);
    void onToolbarAnimationEnded();
    void removeIndicators();

    void startBoardClickGuide();
    void stopBoardGuide();
    void stopGuiding();

    Ref<IToolbarView> _view;
    std::vector<Ref<IModeIndicatorViewController>> _modeIndicatorsControllers;
    Ref<ISoundManager> _soundManager;
    Ref<IBoardGuidesProvider> _boardGuidesProvider;
    Ref<IClickOnBoardGuideViewController> _clickOnBoardGuideViewCtrl;
    Timer _timer{INITIAL_DELAY_MILISEC, Timer::ENDLESS, {this, &ToolbarViewController::startBoardClickGuide}};

    State _currentState = State::Disabled;
    int _currentModeIndex = 0;
    Milliseconds _lastActionHandleTime = 0;
    bool _isInTutorialMode = false;

    SingleEvent<int> _modeSelectedEvent;
    SingleEvent<> _toolbarWillShowEvent;
    SingleEvent<> _toolbarDidExitEvent;
};

} // namespace lunko
