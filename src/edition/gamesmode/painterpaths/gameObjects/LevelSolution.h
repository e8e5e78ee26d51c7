#pragma once

#include "edition/gamesmode/painterpaths/PainterPathsView.h"
#include "library/animations/AnimationController.h"

namespace lunko::painterpaths {

/// A level's finished picture, which is coloured in and comes alive.
class LevelSolution final : public virtual Object {
public:
    LevelSolution(std::string_view armatureName, IAssets& levelAssets, Ref<ISoundPlayer> soundPlayer);

    void addSolutionToView(IPainterPathsView& view) { view.addChildToSolutionContainer(_armature->display()); }
    /// In silence without a sound.
    void playSolutionAnimationWithSound(Ref<Sound> sound = nullptr);
    SingleEvent<>& solutionAnimationFinishedEvent() { return _solutionAnimationFinishedEvent; }
    void stopSolutionSound() { _animationController->stop(); }

private:
    void onDestroy() override;

    Ref<PooledArmature> _armature;
    Ref<AnimationController> _animationController;
    SingleEvent<> _solutionAnimationFinishedEvent;
};

} // namespace lunko::painterpaths
