/*
 * Runs a cloud that blows and rests in turn, and hands a figure caught in it to the controller.
 * blow() plays the wind to its end, rest() then shows the idle animation and restarts the timer,
 * and the timer calls blow() again. The interval is thus counted from the end of a blow, not from
 * its start.
 */
#include "edition/gamesmode/clouds/gameobjects/BlowingCloud.h"

#include "edition/gamesmode/clouds/CloudsViewController.h"

namespace lunko::clouds {

namespace {

constexpr char ARMATURE_NAME[] = "foo_cloud";
constexpr char ANIMATION_BLOW_WIND_LOOP[] = "blow_wind_loop";
constexpr char ANIMATION_IDLE[] = "idle";
constexpr double LOCATION_TOP_LEFT_CORNER_X = 222;
constexpr double LOCATION_TOP_RIGHT_CORNER_X = 1778;

} // namespace

BlowingCloud::BlowingCloud(const Ref<ICloudsAssets>& assets, CloudsViewController& cloudViewController,
                           Direction direction, Ref<ISoundPlayer> soundPlayer, double locationY,
                           Milliseconds blowInterval)
    : CloudsGameObject(
          assets, ARMATURE_NAME, std::move(soundPlayer),
          {direction == DIRECTION_LEFT ? LOCATION_TOP_RIGHT_CORNER_X : LOCATION_TOP_LEFT_CORNER_X, locationY}),
      _controller(cloudViewController), _direction(direction), _restTimer(blowInterval, 1, {this, &BlowingCloud::blow})
{
    // The cloud stands on the side opposite to where it blows, and its drawing is mirrored for a
    // blow to the left.
    armatureClip()->setScale(direction == DIRECTION_LEFT ? -1 : 1, 1);
    animationCtrlr().setSoundForAnimation(assets->getBlowWindLoopSound(), ANIMATION_BLOW_WIND_LOOP);
}

void BlowingCloud::blow()
{
    animationCtrlr().play(ANIMATION_BLOW_WIND_LOOP, {this, &BlowingCloud::rest});
}

void BlowingCloud::rest()
{
    animationCtrlr().play(ANIMATION_IDLE);
    _restTimer.restart();
}

bool BlowingCloud::letsPass(const Figure& figure) const
{
    return figure.isFlying();
}

void BlowingCloud::hitFigure(Figure& figure)
{
    // Sets no hit mark here, unlike Bird::hitFigure(); letsPass() goes by isFlying() instead.
    _controller.hitBlowingCloud(_direction, figure, armatureClip()->y());
}

} // namespace lunko::clouds
