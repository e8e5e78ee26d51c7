/*
 * Builds the objects of a level, hands them to the controller and sets them going. Clouds and
 * birds go through add(), which registers an object and returns it, so that the calling method can
 * then start its movement or animation. Backgrounds take a path of their own: a new location has
 * to be loaded first, and the ready event follows when it has been added.
 */
#include "edition/gamesmode/clouds/gameobjects/GameObjectFactory.h"

#include "edition/gamesmode/clouds/CloudsViewController.h"
#include "edition/gamesmode/clouds/gameobjects/Bird.h"
#include "edition/gamesmode/clouds/gameobjects/BlowingCloud.h"
#include "edition/gamesmode/clouds/gameobjects/WeatherClouds.h"

namespace lunko::clouds {

GameObjectFactory::GameObjectFactory(Ref<ICloudsAssets> assets, CloudsViewController& cloudViewController,
                                     Ref<ISoundManager> soundManager)
    : _assets(std::move(assets)), _controller(cloudViewController), _soundManager(std::move(soundManager))
{
    _assets->backgroundLoadedEvent().set({this, &GameObjectFactory::onBackgroundLoaded});
}

template <class T, class... Args>
Ref<T> GameObjectFactory::add(Args&&... args)
{
    Ref<T> object = make<T>(std::forward<Args>(args)...);
    _controller.addGameObject(object);
    return object;
}

void GameObjectFactory::addBackGround(const std::string& location)
{
    // std::exchange stores the new location and returns the old one. If they are equal, the ready
    // event comes within this call, so a listener must be set before it; otherwise it comes from
    // onBackgroundLoaded().
    if (std::exchange(_backgroundLocation, location) == location)
        _backgroundReadyEvent.invoke();
    else
        _assets->loadBackgroundAssets(location);
}

void GameObjectFactory::onBackgroundLoaded(const std::string& location)
{
    // The background is added before the event, so that listeners find it handed over.
    _controller.addBackground(location);
    _backgroundReadyEvent.invoke();
}

void GameObjectFactory::addSpringboard(const std::string& location, double locationX, bool isCorrectSpringBoard)
{
    _controller.addSpringBoard(location, make<Springboard>(_assets, locationX, newPlayer(), isCorrectSpringBoard));
}

Ref<Cloud> GameObjectFactory::addToolCloud(const std::string& cloudType, Point location)
{
    // A cloud gets the sound manager and not a player, as it needs two players: its own and that
    // of its collecting effect.
    return add<Cloud>(cloudType, location, _assets, *_soundManager, _controller);
}

void GameObjectFactory::addCloud(const std::string& cloudType, double positionY, double positionX)
{
    // The height comes first in this signature but second in Point, so the two change places here.
    addToolCloud(cloudType, {positionX, positionY})->playIdleCloud();
}

Ref<Cloud> GameObjectFactory::addMovingCloud(const std::string& cloudType, double positionY, Direction direction,
                                             double leftBorderX, double rightBorderX)
{
    // The left border is only a first position: playMovingCloud() puts the cloud on the border
    // that the direction names.
    Ref<Cloud> cloud = addToolCloud(cloudType, {leftBorderX, positionY});
    cloud->playMovingCloud(direction, leftBorderX, rightBorderX);
    return cloud;
}

void GameObjectFactory::addVerticalMovingCloud(const std::string& cloudType, double positionX, Direction direction,
                                               double topBorderY, double bottomBorderY)
{
    // The direction must be top or bottom: with a sideways one, playMovingCloud() would take these
    // heights for x borders.
    addToolCloud(cloudType, {positionX, topBorderY})->playMovingCloud(direction, topBorderY, bottomBorderY);
}

void GameObjectFactory::addBird(double positionY, Direction direction, double speedFactor)
{
    add<Bird>(_assets, positionY, _controller, newPlayer())->fly(direction, speedFactor);
}

void GameObjectFactory::addBlowingCloud(Direction direction, double locationY, Milliseconds blowInterval)
{
    // The first blow comes at once; the interval counts only from its end.
    add<BlowingCloud>(_assets, _controller, direction, newPlayer(), locationY, blowInterval)->blow();
}

void GameObjectFactory::addBlowingMovingCloud(Direction direction, double locationY, double borderTop,
                                              double borderBottom, Seconds duration, Milliseconds blowInterval)
{
    const Ref<BlowingCloud> cloud =
        add<BlowingCloud>(_assets, _controller, direction, newPlayer(), locationY, blowInterval);
    cloud->blow();
    // The caller's direction is that of the wind only. The movement starts from the bottom border,
    // which takes the place of locationY at once.
    cloud->playMovingCloud(CloudsGameObject::DIRECTION_BOTTOM, borderTop, borderBottom, duration);
}

void GameObjectFactory::addRainingCloud(double locationX)
{
    add<RainingCloud>(_assets, locationX, newPlayer())->rain();
}

void GameObjectFactory::addThunderCloud(double locationX, double locationY)
{
    add<ThunderCloud>(_assets, Point{locationX, locationY}, _controller, newPlayer())->makeThunder();
}

void GameObjectFactory::addCryingCloud(double locationX, double locationY)
{
    // Only added, with no call to start it, unlike the raining and thunder clouds.
    add<CryingCloud>(_assets, Point{locationX, locationY}, _controller, newPlayer());
}

Ref<BreakingCloud> GameObjectFactory::addBreakingCloud(double locationX, double locationY)
{
    // The constructor has already started the idle loop. The cloud is returned so that the caller
    // can reach its cloudDestroyedEvent().
    return add<BreakingCloud>(_assets, Point{locationX, locationY}, _controller, newPlayer());
}

} // namespace lunko::clouds
