#pragma once

#include "library/media/SoundMixer.h"
#include "library/modules/gamesmode/GameView.h"
#include "library/modules/gamesmode/IGameViewController.h"
#include "library/modules/gamesmode/gamesunlocklevel/GamesUnlockViewController.h"

namespace lunko {

/// The base of a game's controller. Loading begins with construction; the subclass's constructor then tells the level
/// menu its key and its number of levels. See docs/games.md.
class GameViewController : public ViewController, public virtual IGameViewController {
public:
    SingleEvent<>& gameFinishedEvent() override { return _gameFinishedEvent; }
    void finishGame() override;
    void stopGame() override;
    SingleEvent<>& gameOpeningCompleteEvent() override { return _gameOpeningCompleteEvent; }
    const std::string& gameName() const override { return _gameName; }
    int currentLevelNumber() const override { return -1; }
    bool isUsingEstablishingShot() const override { return _isUsingEstablishingShot; }

    void onElementAttached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}
    void onElementDetached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}
    void onElementDetachedAttached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}

protected:
    GameViewController(const Ref<IGameView>& gameView, Ref<IGamesUnlockViewController> gamesUnlockViewController,
                       const Ref<ISoundMixer>& soundMixer, std::string gameName, bool isUsingEstablishingShot = true);

    /// An override calls this, or the games button never comes.
    virtual void onGameOpeningComplete() { _gameOpeningCompleteEvent.invoke(); }
    /// Counted from 1. An override starts the level and calls this, which removes the level menu.
    virtual void onLevelSelected(int selectedLevel);
    /// A game calls it after each level, and overrides it to unlock the next.
    virtual void updateUnlockedLevels() {}
    const Ref<IGamesUnlockViewController>& gamesUnlockViewController() const { return _gamesUnlockViewController; }

    void onDestroy() override;

private:
    Ref<IGameView> _gameView;
    Ref<IGamesUnlockViewController> _gamesUnlockViewController;
    std::string _gameName;
    bool _isUsingEstablishingShot;
    SingleEvent<> _gameFinishedEvent;
    SingleEvent<> _gameOpeningCompleteEvent;
};

} // namespace lunko
