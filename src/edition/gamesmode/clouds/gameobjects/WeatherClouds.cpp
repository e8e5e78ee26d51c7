/*
 * Gives the crying and the thunder cloud their answer to a hit: the figure is marked, plays its
 * own animation, and the controller hears of it through the callback.
 */
#include "edition/gamesmode/clouds/gameobjects/WeatherClouds.h"

#include "edition/gamesmode/clouds/CloudsViewController.h"

namespace lunko::clouds {

CryingCloud::CryingCloud(const Ref<ICloudsAssets>& assets, Point location, CloudsViewController& cloudViewController,
                         Ref<ISoundPlayer> soundPlayer)
    : CloudsGameObject(assets, ARMATURE_NAME, std::move(soundPlayer), location), _controller(cloudViewController)
{
    animationCtrlr().playInLoop(IDLE_ANIMATION);
}

void CryingCloud::hitFigure(Figure& figure)
{
    figure.markHit();
    // The callback keeps a reference to the figure and not a copy, so the figure has to live until
    // it has run.
    figure.playCryingAnimation({this, [this, &figure] { _controller.obstacleHit(figure); }});
}

ThunderCloud::ThunderCloud(const Ref<ICloudsAssets>& assets, Point location, CloudsViewController& cloudViewController,
                           Ref<ISoundPlayer> soundPlayer)
    : CloudsGameObject(assets, ARMATURE_NAME, std::move(soundPlayer), location), _controller(cloudViewController)
{
    // Just ties the sound to the animation; `makeThunder` starts it.
    animationCtrlr().setSoundForAnimation(assets->getLightningSound(), ANIMATION_THUNDER);
}

void ThunderCloud::hitFigure(Figure& figure)
{
    figure.markHit();
    figure.playElectrocuteAnimation({this, [this, &figure] { _controller.obstacleHit(figure); }});
}

} // namespace lunko::clouds
