#pragma once

#include "edition/gamesmode/clouds/gameobjects/CloudsGameObject.h"

namespace lunko::clouds {

/// Flies to and fro along a row, and knocks down a figure that meets it.
class Bird final : public CloudsGameObject {
public:
    static constexpr double SINGLE_BIRD_Y_LOCATION = 370;
    static constexpr double TWO_BIRDS_UPPER_Y_LOCATION = 320;
    static constexpr double TWO_BIRDS_LOWER_Y_LOCATION = 440;

    Bird(const Ref<ICloudsAssets>& assets, double locationY, CloudsViewController& cloudViewController,
         Ref<ISoundPlayer> soundPlayer);

    /// `direction` is the side that it starts from.
    void fly(Direction direction, double speedFactor);
    void hitFigure(Figure& figure) override;

private:
    void flyLeg(bool isLeft);
    void flap();

    CloudsViewController& _controller;
    double _speedFactor = 1;
    bool _isFlyingLeft = false;
};

} // namespace lunko::clouds
