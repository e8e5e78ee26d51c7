#pragma once

#include "edition/gamesmode/painterpaths/PainterPathsView.h"
#include "library/BoardSet.h"
#include "library/animations/AnimationSequenceController.h"

namespace lunko::painterpaths {

/// The card with a level's number between two figures, drawn by lot. After the last level it ends the game.
class LevelTransition final : public virtual Object {
public:
    LevelTransition(IPainterPathsAssets& assets, const IBoardSet& boardSet);

    void addLevelTransitionToView(IPainterPathsView& view);
    void removeLevelTransitionFromView(IPainterPathsView& view);
    /// Throws for a number that no level has.
    void playLevelTransitionAnimations(int levelNumber);
    SingleEvent<>& levelTransitionCompletedEvent() { return _levelTransitionCompletedEvent; }
    /// From here on, only `endGameAnimationCompleteEvent` is raised.
    void playEndGameAnimation();
    SingleEvent<>& endGameAnimationCompleteEvent() { return _endGameAnimationCompleteEvent; }

private:
    void onDestroy() override;
    void playCard();
    void raiseWhenPlayed(SingleEvent<>& event);

    Ref<PooledArmature> _armature;
    Ref<PooledArmature> _figuresArmature; ///< Never shown: it lends its icons, and keeps them moving.
    std::vector<Ref<DisplayObject>> _icons;
    Ref<AnimationSequenceController> _animationSequenceController;
    SingleEvent<> _levelTransitionCompletedEvent;
    SingleEvent<> _endGameAnimationCompleteEvent;
};

} // namespace lunko::painterpaths
