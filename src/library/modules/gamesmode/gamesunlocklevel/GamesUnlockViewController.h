#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/modules/gamesmode/gamesunlocklevel/IGamesUnlockView.h"
#include "library/settingsandservices/Settings.h"

namespace lunko {

/// A game's level menu, and its highest unlocked level, which survives a restart.
class IGamesUnlockViewController : public virtual IViewController {
public:
    /// Counted from 1.
    virtual SingleEvent<int>& levelSelectedEvent() = 0;
    /// Before the menu enters.
    virtual void setLevelsNumber(const std::string& gameKey, int totalLevels) = 0;
    /// For the game's next menu. A level that is open already changes nothing.
    virtual void unlockLevel(const std::string& gameKey, int levelNumber) = 0;
    virtual const Ref<IGamesUnlockView>& unlockView() const = 0;
};

class GamesUnlockViewController final : public ViewController, public IGamesUnlockViewController {
public:
    GamesUnlockViewController(const Ref<IGamesUnlockView>& view, Ref<ISettings> settings)
        : ViewController(view), _view(view), _settings(std::move(settings))
    {}

    SingleEvent<int>& levelSelectedEvent() override { return _view->levelSelectedEvent(); }
    void setLevelsNumber(const std::string& gameKey, int totalLevels) override
    {
        _view->setLevelsNumber(_settings->getGameLevelsUnlocked(gameKey), totalLevels);
    }
    void unlockLevel(const std::string& gameKey, int levelNumber) override
    {
        _settings->setGameLevelsUnlocked(gameKey, levelNumber);
    }
    const Ref<IGamesUnlockView>& unlockView() const override { return _view; }

private:
    Ref<IGamesUnlockView> _view;
    Ref<ISettings> _settings;
};

} // namespace lunko
