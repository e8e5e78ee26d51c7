/*
 * Moves a bird between two fixed borders and plays what happens when a figure meets it. fly() puts
 * it on its starting border, and each flyLeg() starts the next one on arrival, so the flight has
 * no end of its own. A hit changes the animation but not the movement: the bird flies on while the
 * figure's hit animation runs, and flaps again once that is over.
 */
#include "edition/gamesmode/clouds/gameobjects/Bird.h"

#include "edition/gamesmode/clouds/CloudsViewController.h"
#include "library/util/Ensure.h"

namespace lunko::clouds {

namespace {

constexpr char ARMATURE_NAME[] = "bird";
constexpr char ANIMATION_FLY_LEFT[] = "flying_left";
constexpr char ANIMATION_FLY_RIGHT[] = "flying_right";
constexpr char ANIMATION_HIT_LEFT[] = "bird_hit_left";
constexpr char ANIMATION_HIT_RIGHT[] = "bird_hit_right";
constexpr int BORDER_TO_BORDER_FLY_NUMBER_OF_FRAMES = 50;
constexpr double LOCATION_BORDER_LEFT_X = 450;
constexpr double LOCATION_BORDER_RIGHT_X = 1598;

} // namespace

Bird::Bird(const Ref<ICloudsAssets>& assets, double locationY, CloudsViewController& cloudViewController,
           Ref<ISoundPlayer> soundPlayer)
    : CloudsGameObject(assets, ARMATURE_NAME, std::move(soundPlayer), {0, locationY}), _controller(cloudViewController)
{
    for (const char* animation : {ANIMATION_FLY_LEFT, ANIMATION_FLY_RIGHT})
        animationCtrlr().setSoundForAnimation(assets->getFlyingSound(), animation);
    for (const char* animation : {ANIMATION_HIT_LEFT, ANIMATION_HIT_RIGHT})
        animationCtrlr().setSoundForAnimation(assets->getBirdHitSound(), animation);
}

void Bird::fly(Direction direction, double speedFactor)
{
    // The factor divides the leg time: 50 frames at 24 a second take about 2.08 s, and a factor of
    // 2 makes that 1.04 s.
    Ensure::isNotZero(speedFactor, "Bird speed factor cannot be zero!");
    _speedFactor = speedFactor;
    const bool startsLeft = direction == DIRECTION_LEFT;
    armatureClip()->setX(startsLeft ? LOCATION_BORDER_LEFT_X : LOCATION_BORDER_RIGHT_X);
    flyLeg(!startsLeft);
}

void Bird::flyLeg(bool isLeft)
{
    _isFlyingLeft = isLeft;
    moveTo({.x = isLeft ? LOCATION_BORDER_LEFT_X : LOCATION_BORDER_RIGHT_X},
           getAnimationDuration(BORDER_TO_BORDER_FLY_NUMBER_OF_FRAMES) / _speedFactor,
           {this, [this] { flyLeg(!_isFlyingLeft); }});
    flap();
}

void Bird::flap()
{
    animationCtrlr().playInLoop(_isFlyingLeft ? ANIMATION_FLY_LEFT : ANIMATION_FLY_RIGHT);
}

void Bird::hitFigure(Figure& figure)
{
    animationCtrlr().play(_isFlyingLeft ? ANIMATION_HIT_LEFT : ANIMATION_HIT_RIGHT);
    // Marked at once and not in the callback, as the animation takes time in which the figure
    // could touch something else.
    figure.markHit();
    figure.playBirdHitAnimation({this, [this, &figure] {
                                     _controller.obstacleHit(figure);
                                     flap();
                                 }});
}

} // namespace lunko::clouds
