#pragma once

#include "library/ModeViewController.h"
#include "library/modules/mainmenu/MainMenuView.h"
#include "library/modules/toolbar/ToolbarViewController.h"

namespace lunko {

/// The first mode: it comes in over the town and waits for the board's button.
class MainMenuViewController final : public ModeViewController, public IToyButtonResponder {
public:
    MainMenuViewController(const Ref<IMainMenuView>& view, Ref<IToolbarViewController> toolbar,
                           const Ref<IBoardSet>& boardSet, const Ref<ISoundMixer>& soundMixer);

    std::string analyticsModeName() const override { return "MainMenu"; }
    void start() override;

    /// Taken once, and only when the menu has come to rest.
    void onButtonDown() override;
    void onButtonUp() override {}

    /// The menu has left after the press.
    OneTimeEvent<>& mainMenuFinishedEvent() { return _mainMenuFinishedEvent; }

private:
    void onDestroy() override;

    Ref<IMainMenuView> _view;
    Ref<IToolbarViewController> _toolbar;
    Ref<IBackgroundMusicPlayer> _backgroundMusicPlayer;
    Ref<ISoundManager> _soundManager;
    bool _isListenToButtonClicks = false;
    OneTimeEvent<> _mainMenuFinishedEvent;
};

} // namespace lunko
