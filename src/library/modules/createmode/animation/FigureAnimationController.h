#pragma once

#include "library/dependencies/armatures/PooledArmature.h"
#include "library/modules/createmode/animation/ContinuousFigureAnimationPlayer.h"

namespace lunko {

/// One figure of the theme stage. Its armature has an animation and a bone for each theme; the bone holds the figure
/// in that theme's dress.
class FigureAnimationController {
public:
    FigureAnimationController(Ref<PooledArmature> figureArmature, std::string figureAlias)
        : _figureArmature(std::move(figureArmature)), _figureAlias(std::move(figureAlias))
    {}

    Ref<Sprite> display() const { return _figureArmature->display(); }
    const std::string& figureAlias() const { return _figureAlias; }

    /// Dresses for the theme, and goes on speaking or listening.
    void enter(const std::string& themeName);
    void speak() { act(Activity::Speak); }
    void idle() { act(Activity::Idle); }

    /// Leaves the stage, and forgets what it was doing.
    void exit();
    void hide() const { display()->setVisible(false); }
    void show() const { display()->setVisible(true); }

private:
    enum class Activity { None, Speak, Idle };

    void act(Activity activity);

    Ref<PooledArmature> _figureArmature;
    std::string _figureAlias;
    Activity _activity = Activity::None;
    std::optional<ContinuousFigureAnimationPlayer> _continuousFigureAnimationPlayer;
};

} // namespace lunko
