#pragma once

#include "library/media/BackgroundMusicPlayer.h"
#include "library/modules/gamesmode/GameAssets.h"
#include "library/modules/gamesmode/GameOpeningVideoPlayer.h"
#include "library/modules/gamesmode/gamesunlocklevel/IGamesUnlockView.h"

namespace lunko {

class IGameView : public virtual IView {
public:
    /// The game's initial assets have loaded, and the opening has started.
    virtual SingleEvent<>& viewReadyEvent() = 0;
    /// The opening has ended, and the level menu is entering.
    virtual SingleEvent<>& gameOpeningCompleteEvent() = 0;

    virtual void setBackgroundMusicPlayer(Ref<IBackgroundMusicPlayer> player) = 0;
    /// From its beginning.
    virtual void playBackGroundSound() = 0;
    virtual void stopBackGroundSound() = 0;
    /// For good: an opening that is still to come never starts.
    virtual void stopGameOpeningVideo() = 0;

    /// Loads the level menu, and then the game's own assets.
    virtual void beginLoad(Ref<IGamesUnlockView> unlockView) = 0;
    virtual void removeUnlockView() = 0;

    /// Loads the level's subset. `levelReadyEvent` follows, inside the call if it is loaded already.
    virtual void prepareLevelView(int levelNumber) = 0;
    virtual SingleEvent<>& levelReadyEvent() = 0;
    /// The subset that was loaded last, or none.
    virtual const Ref<AssetsSubset>& currentLevelAssets() const = 0;
    virtual void destroyCurrentLevel() = 0;
    /// Nothing for a level without a subset.
    virtual void destroyLevel(int levelNumber) = 0;
};

/// The base of a game's view: it loads, plays the opening, and brings in the level menu on top, with the music.
class GameView : public View, public virtual IGameView {
public:
    SingleEvent<>& viewReadyEvent() override { return _viewReadyEvent; }
    SingleEvent<>& gameOpeningCompleteEvent() override { return _gameOpeningCompleteEvent; }

    void setBackgroundMusicPlayer(Ref<IBackgroundMusicPlayer> player) override { _musicPlayer = std::move(player); }
    void playBackGroundSound() override;
    void stopBackGroundSound() override;
    void stopGameOpeningVideo() override;

    void beginLoad(Ref<IGamesUnlockView> unlockView) override;
    void removeUnlockView() override;

    void prepareLevelView(int levelNumber) override;
    SingleEvent<>& levelReadyEvent() override { return _levelReadyEvent; }
    const Ref<AssetsSubset>& currentLevelAssets() const override { return _gameAssets->currentLevelAssetsSubset(); }
    void destroyCurrentLevel() override { _gameAssets->destroyCurrentLevelAssetsSubset(); }
    void destroyLevel(int levelNumber) override;

protected:
    /// Destroys both with itself; the assets after all that a subclass registers.
    GameView(Ref<IGameAssets> gameAssets, Ref<IGameOpeningVideoPlayer> gameOpeningVideoPlayer);

    /// Starts the opening and raises `viewReadyEvent`. An override builds the game's displays, and then calls this.
    virtual void onAssetsReady();
    void onDestroy() override;

private:
    void onUnlockViewReady();
    void startOpening();
    void onOpeningEnded();

    Ref<IGameAssets> _gameAssets;
    Ref<IGameOpeningVideoPlayer> _openingPlayer;
    Ref<IBackgroundMusicPlayer> _musicPlayer;
    Ref<IGamesUnlockView> _unlockView;
    bool _isOpeningStopped = false;
    SingleEvent<> _gameOpeningCompleteEvent;
    SingleEvent<> _viewReadyEvent;
    SingleEvent<> _levelReadyEvent;
};

} // namespace lunko
