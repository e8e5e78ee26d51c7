#pragma once

#include "edition/gamesmode/clouds/gameobjects/CloudsGameObject.h"

namespace lunko::clouds {

/// The figure that the child has put on a springboard, from then until its one jump is over.
class Figure final : public CloudsGameObject {
public:
    /// The narration player is shared by all figures: a new one cuts off what an earlier one was told.
    Figure(std::string figureName, std::string locationName, const Ref<ICloudsAssets>& assets, double locationX,
           Ref<ISoundPlayer> soundPlayer, Ref<ISoundPlayer> narrationSoundPlayer);

    const std::string& name() const { return _name; }
    const std::string& locationAlias() const { return _locationAlias; }
    /// Its jump or its flight has ended without anything stopping it.
    SingleEvent<Figure&>& missCloudEvent() { return _missCloudEvent; }

    void prepareToJump();
    /// For a figure that has no tool in the sky.
    void incorrectCloud();
    void playNarrationPlaceFigInCorrectLocation();

    void jump();
    /// Blown across the sky, towards that height at its far side.
    void fly(Direction direction, int targetY);
    bool isFlying() const { return _isFlying; }
    /// It stays where it is.
    void stopAnimation() { movement().cancel(); }

    /// A figure that was hit touches nothing more.
    bool wasHit() const { return _wasHit; }
    void markHit() { _wasHit = true; }
    void playBirdHitAnimation(Handler<> callback = {});
    void playElectrocuteAnimation(Handler<> callback = {});
    void playCryingAnimation(Handler<> callback = {});
    void playBreakingAnimation(Handler<> callback = {});

private:
    void miss() { _missCloudEvent.invoke(*this); }

    std::string _name;
    std::string _locationAlias;
    Ref<ICloudsAssets> _assets;
    Ref<ISoundPlayer> _narrationSoundPlayer;
    SingleEvent<Figure&> _missCloudEvent;
    bool _isFlying = false;
    bool _wasHit = false;
};

} // namespace lunko::clouds
