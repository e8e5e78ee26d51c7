/*
 * Moves a tool cloud between its borders and plays its end when a figure collects it. moveLeft()
 * and moveRight() start each other on arrival and share the borders and the traverse time, which
 * updateLeftBorderX() may change on the way. A touch goes through hitFigure() to the controller;
 * makeHitAnimation() is a separate step that pops the cloud and then reports back.
 */
#include "edition/gamesmode/clouds/gameobjects/Cloud.h"

#include "edition/gamesmode/clouds/CloudsViewController.h"

namespace lunko::clouds {

namespace {

constexpr char ANIMATION_IDLE[] = "idle";
constexpr char ANIMATION_POOF[] = "poof";
constexpr char ANIMATION_WOOSH[] = "on";

} // namespace

Cloud::Cloud(std::string cloudType, Point location, const Ref<ICloudsAssets>& assets, ISoundManager& soundManager,
             CloudsViewController& cloudViewController)
    : CloudsGameObject(assets, cloudType, soundManager.newSoundPlayer(), location), _name(std::move(cloudType)),
      _controller(cloudViewController),
      _wooshCloudHitEffect(make<WooshCollectingCloudEffect>(assets, soundManager.newSoundPlayer()))
{
    animationCtrlr().setSoundForAnimation(assets->getPoofSound(), ANIMATION_POOF);
}

void Cloud::playIdleCloud()
{
    animationCtrlr().play(ANIMATION_IDLE);
}

void Cloud::playMovingCloud(Direction direction, double firstBorderCoordinate, double secondBorderCoordinate)
{
    playIdleCloud();
    if (direction == DIRECTION_TOP || direction == DIRECTION_BOTTOM) {
        moveUpAndDown(direction, firstBorderCoordinate, secondBorderCoordinate, _traverseTime);
        return;
    }

    _leftBorder = firstBorderCoordinate;
    _rightBorder = secondBorderCoordinate;
    armatureClip()->setX(direction == DIRECTION_LEFT ? _leftBorder : _rightBorder);
    if (direction == DIRECTION_LEFT)
        moveRight();
    else
        moveLeft(_traverseTime);
}

void Cloud::updateLeftBorderX(double x)
{
    if (x <= 0)
        return;
    // The time scales with the path, and must be worked out before _leftBorder changes. With
    // borders 400 and 1600, an x of 1000 gives 600 / 1200, so 2.21 s becomes about 1.10 s. Both
    // borders are 0 until a sideways playMovingCloud() has set them, so that call must come first.
    _traverseTime *= (_rightBorder - x) / (_rightBorder - _leftBorder);
    _leftBorder = x;
    // A leg to the right keeps its goal; only one to the left is aiming at the old border.
    if (_isMovingLeft)
        moveLeft(_traverseTime - movement().elapsed());
}

void Cloud::moveLeft(Seconds duration)
{
    _isMovingLeft = true;
    moveTo({.x = _leftBorder}, duration, {this, &Cloud::moveRight});
}

void Cloud::moveRight()
{
    _isMovingLeft = false;
    moveTo({.x = _rightBorder}, _traverseTime, {this, [this] { moveLeft(_traverseTime); }});
}

void Cloud::hitFigure(Figure& figure)
{
    figure.markHit();
    _controller.hitCloud(*this, figure);
}

void Cloud::makeHitAnimation(Figure& figure)
{
    _collectingFigure = refTo(&figure);
    _wooshCloudHitEffect->armatureClip()->setPosition(armatureClip()->position());
    _controller.doEffect(*_wooshCloudHitEffect);
    _wooshCloudHitEffect->animationCtrlr().play(ANIMATION_WOOSH);
    animationCtrlr().play(ANIMATION_POOF, {this, [this] {
                                               // The member is emptied before the controller is
                                               // called, and the local reference keeps the figure
                                               // alive through that call.
                                               const Ref<Figure> figure = std::exchange(_collectingFigure, nullptr);
                                               _controller.onHitCloudDisappearAnimationComplete(*this, *figure);
                                           }});
}

void Cloud::onDestroy()
{
    _wooshCloudHitEffect->destroy();
    CloudsGameObject::onDestroy();
}

} // namespace lunko::clouds
