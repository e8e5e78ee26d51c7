#pragma once

#include "edition/gamesmode/clouds/effects/Effect.h"
#include "edition/gamesmode/clouds/gameobjects/CloudsGameObject.h"
#include "library/media/SoundManager.h"

namespace lunko::clouds {

/// A cloud that carries a figure's tool. Its name is that of its armature.
class Cloud final : public CloudsGameObject {
public:
    static constexpr double SINGLE_CLOUD_Y_LOCATION = 180;
    static constexpr double TWO_CLOUDS_UPPER_Y_LOCATION = 180;
    static constexpr double TWO_CLOUDS_LOWER_Y_LOCATION = 380;

    Cloud(std::string cloudType, Point location, const Ref<ICloudsAssets>& assets, ISoundManager& soundManager,
          CloudsViewController& cloudViewController);

    const std::string& name() const { return _name; }
    const Effect& wooshCloudHitEffect() const { return *_wooshCloudHitEffect; }

    void playIdleCloud();
    /// To and fro between two borders, from the one that `direction` names. The first is the left or the upper one.
    void playMovingCloud(Direction direction, double firstBorderCoordinate, double secondBorderCoordinate);
    /// Changes a sideways path, and keeps the speed. Ignored unless above 0.
    void updateLeftBorderX(double x);

    void hitFigure(Figure& figure) override;
    /// The figure has collected it: it pops, and tells the controller when it has gone.
    void makeHitAnimation(Figure& figure);

private:
    static constexpr int BORDER_TO_BORDER_MOVE_NUMBER_OF_FRAMES = 53;

    void onDestroy() override;
    void moveLeft(Seconds duration);
    void moveRight();

    std::string _name;
    CloudsViewController& _controller;
    Ref<Effect> _wooshCloudHitEffect;
    double _leftBorder = 0;
    double _rightBorder = 0;
    Seconds _traverseTime = getAnimationDuration(BORDER_TO_BORDER_MOVE_NUMBER_OF_FRAMES);
    bool _isMovingLeft = false;
    /// From the touch until the cloud has gone.
    Ref<Figure> _collectingFigure;
};

} // namespace lunko::clouds
