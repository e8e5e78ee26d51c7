#pragma once

#include "edition/gamesmode/clouds/gameobjects/CloudsGameObject.h"
#include "runtime/core/Timer.h"

namespace lunko::clouds {

/// Blows now and then from the side of the sky. Its wind is part of its drawing, and so of its hit box.
class BlowingCloud final : public CloudsGameObject {
public:
    /// It blows towards `direction`, and rests for `blowInterval` between blows.
    BlowingCloud(const Ref<ICloudsAssets>& assets, CloudsViewController& cloudViewController, Direction direction,
                 Ref<ISoundPlayer> soundPlayer, double locationY, Milliseconds blowInterval);

    /// And goes on, resting and blowing in turn.
    void blow();
    void playMovingCloud(Direction direction, double borderTop, double borderBottom, Seconds duration)
    {
        moveUpAndDown(direction, borderTop, borderBottom, duration);
    }

    /// The wind takes a figure only once.
    bool letsPass(const Figure& figure) const override;
    void hitFigure(Figure& figure) override;

private:
    void rest();

    CloudsViewController& _controller;
    Direction _direction;
    Timer _restTimer;
};

} // namespace lunko::clouds
