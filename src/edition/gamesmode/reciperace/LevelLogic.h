#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Timer.h"

namespace lunko::reciperace {

class IRecipeRaceView;

/// What differs between the tutorial and the other levels: the intro, the hints, and the words after a wrong basket.
class ILevelLogic : public virtual Object {
public:
    virtual void showLevelIntro() = 0;
    /// A step begins.
    virtual void startLevel() = 0;
    /// The helping figure has been placed away from the school.
    virtual void startSchoolPointer() = 0;
    /// The hints stop, and their shade goes.
    virtual void removeBlackShade() = 0;
    virtual void showBadLevelEndScene() = 0;
};

/// Levels 2 to 25: no hints.
class LevelLogic final : public ILevelLogic {
public:
    explicit LevelLogic(Ref<IRecipeRaceView> view) : _view(std::move(view)) {}

    void showLevelIntro() override;
    void startLevel() override {}
    void startSchoolPointer() override {}
    void removeBlackShade() override {}
    void showBadLevelEndScene() override;

private:
    Ref<IRecipeRaceView> _view;
};

/// Level 1: a hint is spoken after a while without the move that it waits for, and later a shade points at the place.
class TutorialLevelLogic final : public ILevelLogic {
public:
    static constexpr Milliseconds HINT_DELAY = 5000;
    static constexpr int TOTAL_HINT_INTERVALS = 2;

    explicit TutorialLevelLogic(Ref<IRecipeRaceView> view);

    void showLevelIntro() override;
    void startLevel() override { startHints(Target::Park); }
    void startSchoolPointer() override { startHints(Target::School); }
    void removeBlackShade() override;
    void showBadLevelEndScene() override;

private:
    enum class Target { Park, School };

    void onDestroy() override { _hintTimer.stop(); }
    void startHints(Target target);
    void onHintTick();

    Ref<IRecipeRaceView> _view;
    Timer _hintTimer;
    Target _target = Target::Park;
};

} // namespace lunko::reciperace
