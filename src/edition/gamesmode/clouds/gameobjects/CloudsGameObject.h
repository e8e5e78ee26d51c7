#pragma once

#include "edition/gamesmode/clouds/AnimatedClip.h"
#include "runtime/display/Tween.h"

namespace lunko::clouds {

class CloudsViewController;
class Figure;

enum class Direction { Left, Right, Top, Bottom };

/// Anything that a jumping figure can touch.
class IGameObject : public AnimatedClip {
public:
    /// Its hit box, in the game layer.
    virtual Rect bounds() const = 0;
    /// Whether the figure flies on undisturbed, even where their hit boxes overlap.
    virtual bool letsPass(const Figure& figure) const = 0;
    /// The figure has touched it, and has been stopped.
    virtual void hitFigure(Figure& figure) = 0;

protected:
    using AnimatedClip::AnimatedClip;
};

class CloudsGameObject : public IGameObject {
public:
    static constexpr Direction DIRECTION_LEFT = Direction::Left;
    static constexpr Direction DIRECTION_RIGHT = Direction::Right;
    static constexpr Direction DIRECTION_TOP = Direction::Top;
    static constexpr Direction DIRECTION_BOTTOM = Direction::Bottom;

    /// The middle 60 % of what it shows at this moment: the art decides what touches what.
    Rect bounds() const override;
    bool letsPass(const Figure&) const override { return false; }
    /// Throws, unless overridden.
    void hitFigure(Figure& figure) override;

protected:
    CloudsGameObject(const Ref<ICloudsAssets>& assets, std::string_view armatureName, Ref<ISoundPlayer> soundPlayer,
                     Point position);

    static constexpr Seconds getAnimationDuration(int numOfFrames) { return numOfFrames / FPS; }

    /// In place of the movement under way.
    void moveTo(const TweenGoal& goal, Seconds duration, Handler<> onComplete);
    /// Up and down for ever, from the border that `start` names.
    void moveUpAndDown(Direction start, double top, double bottom, Seconds legDuration);
    Tween& movement() { return _movement; }

private:
    static constexpr double FPS = 24;

    void shuttle(double fromY, double toY, Seconds legDuration);

    Tween _movement;
};

} // namespace lunko::clouds
