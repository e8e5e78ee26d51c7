#pragma once

#include "edition/gamesmode/clouds/gameobjects/Figure.h"

namespace lunko::clouds {

class ITutorial : public virtual Object {
public:
    /// The title is over, and the springboards open.
    virtual void playTutorialEnter() = 0;
    /// Any figure, right or wrong.
    virtual void placeFigureOnSpringBoard(const Figure& figure) = 0;
    virtual void figureJumped(const Figure& figure) = 0;
    /// None for a tutorial that shows nothing.
    virtual Ref<DisplayObject> display() const = 0;
};

class NoopTutorial : public ITutorial {
public:
    void playTutorialEnter() override {}
    void placeFigureOnSpringBoard(const Figure&) override {}
    void figureJumped(const Figure&) override {}
    Ref<DisplayObject> display() const override { return nullptr; }
};

/// A guide that shows how to place the fireman, and then how to lift him.
class FirstLevelTutorial final : public ITutorial {
public:
    FirstLevelTutorial(ICloudsAssets& assets, Ref<ISoundPlayer> tutorialSoundPlayer);

    void playTutorialEnter() override;
    void placeFigureOnSpringBoard(const Figure& figure) override;
    void figureJumped(const Figure& figure) override;
    Ref<DisplayObject> display() const override { return _armature->display(); }

private:
    void onDestroy() override;
    void enterAndShow(const char* demonstration);
    void removeGuide();

    /// It goes with the assets, so that the guide can leave after the tutorial has ended.
    Ref<PooledArmature> _armature;
    Ref<AnimationController> _guide;
    bool _tutorialUIWasRemoved = false;
};

/// Says that other tools belong to other figures.
class SecondLevelTutorial final : public NoopTutorial {
public:
    SecondLevelTutorial(ICloudsAssets& assets, Ref<ISoundPlayer> tutorialSoundPlayer)
        : _narration(assets.getTutorialAnotherToolSound()), _soundPlayer(std::move(tutorialSoundPlayer))
    {}

    void playTutorialEnter() override { _soundPlayer->playSound(_narration); }

private:
    void onDestroy() override { _soundPlayer->stop(); }

    Ref<Sound> _narration;
    Ref<ISoundPlayer> _soundPlayer;
};

} // namespace lunko::clouds
