#pragma once

#include "library/modules/gamesmode/gamesunlocklevel/GamesLevelLock.h"
#include "library/modules/gamesmode/gamesunlocklevel/GamesUnlockAssets.h"
#include "library/modules/gamesmode/gamesunlocklevel/IGamesUnlockView.h"

namespace lunko {

/// Pages of numbered tabs between two arrows. However many levels a game has, there is one page's worth of tabs. The
/// levels and the pages follow the reading direction of the language: in one written right to left, the first level is
/// at the top on the right, and the left arrow turns to the next page.
class GamesUnlockView final : public View, public IGamesUnlockView {
public:
    static constexpr int VISIBLE_LEVEL_LOCKS_COUNT = 15;

    explicit GamesUnlockView(Ref<IGamesUnlockAssets> assets) : _assets(addResourceToDestroy(std::move(assets))) {}

    void playEnterAnimation() override;
    void setLevelsNumber(int levelsUnlocked, int totalLevels) override;
    SingleEvent<int>& levelSelectedEvent() override { return _levelSelectedEvent; }
    SingleEvent<>& viewReadyEvent() override { return _viewReadyEvent; }
    void beginLoad() override;
    void disposeAssets() override;

private:
    struct Arrow {
        Ref<IArmature> armature;
        Ref<AnimationSequenceController> enterSequence;

        void enter() const { enterSequence->playAnimationSequence(); }
        void leave() const;
    };

    void onDestroy() override;
    void onAssetsReady();
    Arrow buildArrow(const char* boneName, Handler<std::optional<int>> onPressed);
    void nextPage();
    void previousPage();
    void openPage(int page);
    void onLevelLockClickedHandler(int levelNumber);

    Ref<IGamesUnlockAssets> _assets;
    DestroyableList _menuParts; ///< All that shows the assets, and must go before they do.
    Ref<PooledArmature> _armature;
    Ref<AnimationSequenceController> _enterAnimationSequence;
    Arrow _previousArrow;
    Arrow _nextArrow;
    std::vector<Ref<GamesLevelLock>> _levelLock; ///< In reading order.

    int _levelsUnlocked = 0;
    int _totalLevels = 0;
    int _maxPages = 0;
    int _page = 0; ///< Counted from 1.

    SingleEvent<int> _levelLockClickedEvent;
    SingleEvent<int> _levelSelectedEvent;
    SingleEvent<> _viewReadyEvent;
};

} // namespace lunko
