#pragma once

#include "library/animations/AnimationSequenceController.h"

namespace lunko {

/// A figure on the tutorial's screen, which remembers where its piece stands on the board.
class ITutorialFigure : public virtual Object {
public:
    /// Throws while a loop or a sequence plays on the figure: stop it first.
    virtual void teleportIn(Handler<> onComplete) = 0;
    virtual const std::string& figureAlias() const = 0;
    virtual const Ref<Armature>& armature() const = 0;
    virtual Ref<Sprite> display() const = 0;
    virtual void zero() = 0;
    virtual void setOnLocation(std::string locationAlias) = 0;
    virtual void removeFromLocation() = 0;
    virtual void setPosition(int x, int y) = 0;
    /// Empty while it stands nowhere.
    virtual const std::string& locationAlias() const = 0;
    /// Each loop plays its three animations in a new order every time round, until something else plays.
    virtual void playGeneralWaitAnimationsInLoop() = 0;
    virtual void playEstablishingShotWaitAnimationsInLoop() = 0;
    virtual void hideFigure() = 0;
    virtual void showFigure() = 0;
    /// Also drops a handler that waits for an animation.
    virtual void stopAllAnimations() = 0;

    bool isAttached() const { return !locationAlias().empty(); }
};

class TutorialFigure : public ITutorialFigure {
public:
    /// The x and the y of a figure in a close-up, which is where every figure starts.
    static constexpr int POSITION_XY_DEFAULT = 1024;

    /// It owns the armature from now on.
    TutorialFigure(std::string figureAlias, Ref<IArmature> figureArmature);

    void teleportIn(Handler<> onComplete) override;
    const std::string& figureAlias() const override { return _figureAlias; }
    const Ref<Armature>& armature() const override { return _figureArmature->armature(); }
    Ref<Sprite> display() const override { return _figureArmature->display(); }
    void zero() override { _figureArmature->play(ANIMATION_ZERO); }
    void setOnLocation(std::string locationAlias) override { _locationAlias = std::move(locationAlias); }
    void removeFromLocation() override { _locationAlias.clear(); }
    void setPosition(int x, int y) final { display()->setPosition(x, y); }
    const std::string& locationAlias() const override { return _locationAlias; }
    void playGeneralWaitAnimationsInLoop() override;
    void playEstablishingShotWaitAnimationsInLoop() override;
    void hideFigure() override { display()->setVisible(false); }
    void showFigure() override { display()->setVisible(true); }
    void stopAllAnimations() override { _figureArmature->stop(); }

    const Ref<IArmature>& figureArmature() const { return _figureArmature; }

protected:
    void onDestroy() override
    {
        _figureArmature->destroy();
        ITutorialFigure::onDestroy();
    }

private:
    static constexpr const char* ANIMATION_ZERO = "zero";

    void playWaitCycles(const AnimationSequence& animations);

    std::string _figureAlias;
    Ref<IArmature> _figureArmature;
    std::string _locationAlias;
    Ref<AnimationSequenceController> _waitCycle;
};

} // namespace lunko
