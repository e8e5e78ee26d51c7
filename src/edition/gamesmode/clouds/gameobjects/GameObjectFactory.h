#pragma once

#include "edition/gamesmode/clouds/gameobjects/BreakingCloud.h"
#include "edition/gamesmode/clouds/gameobjects/Cloud.h"

namespace lunko::clouds {

/// Makes the objects of a level, sets them going and hands them to the controller. The order in which they are made
/// is the order in which a figure is tested against them. A direction is the side that the object starts from.
class GameObjectFactory final : public virtual Object {
public:
    static constexpr Milliseconds BLOW_INTERVAL = 2500;

    GameObjectFactory(Ref<ICloudsAssets> assets, CloudsViewController& cloudViewController,
                      Ref<ISoundManager> soundManager);

    /// `backgroundReadyEvent` follows, inside the call when that background is on show already.
    void addBackGround(const std::string& location);
    SingleEvent<>& backgroundReadyEvent() { return _backgroundReadyEvent; }

    void addSpringboard(const std::string& location, double locationX, bool isCorrectSpringBoard = true);

    void addCloud(const std::string& cloudType, double positionY, double positionX = 1024);
    Ref<Cloud> addMovingCloud(const std::string& cloudType, double positionY, Direction direction,
                              double leftBorderX = 600, double rightBorderX = 1448);
    void addVerticalMovingCloud(const std::string& cloudType, double positionX, Direction direction, double topBorderY,
                                double bottomBorderY);

    void addBird(double positionY, Direction direction, double speedFactor = 1);
    /// Here the direction is the wind's.
    void addBlowingCloud(Direction direction, double locationY, Milliseconds blowInterval = BLOW_INTERVAL);
    void addBlowingMovingCloud(Direction direction, double locationY, double borderTop, double borderBottom,
                               Seconds duration, Milliseconds blowInterval = BLOW_INTERVAL);
    void addRainingCloud(double locationX);
    void addThunderCloud(double locationX, double locationY);
    void addCryingCloud(double locationX, double locationY);
    Ref<BreakingCloud> addBreakingCloud(double locationX, double locationY);

private:
    template <class T, class... Args>
    Ref<T> add(Args&&... args);
    Ref<Cloud> addToolCloud(const std::string& cloudType, Point location);
    Ref<ISoundPlayer> newPlayer() { return _soundManager->newSoundPlayer(); }
    void onBackgroundLoaded(const std::string& location);

    Ref<ICloudsAssets> _assets;
    CloudsViewController& _controller;
    Ref<ISoundManager> _soundManager;
    std::string _backgroundLocation;
    SingleEvent<> _backgroundReadyEvent;
};

} // namespace lunko::clouds
