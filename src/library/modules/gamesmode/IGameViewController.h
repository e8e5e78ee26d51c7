#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/events/SingleEvent.h"
#include "library/toy/IToyResponder.h"

namespace lunko {

/// What the Game Player needs of a game. One is built for each time that the game is played.
class IGameViewController : public virtual IViewController, public virtual IToyResponder {
public:
    /// The mode destroys the game inside this event.
    virtual SingleEvent<>& gameFinishedEvent() = 0;
    /// After the last level, or for the games button.
    virtual void finishGame() = 0;
    /// The mode is being left, at whatever moment: the opening and the music stop. `destroy` follows.
    virtual void stopGame() = 0;
    virtual SingleEvent<>& gameOpeningCompleteEvent() = 0;
    virtual const std::string& gameName() const = 0;
    /// Counted from 1.
    virtual int currentLevelNumber() const = 0;
    /// Whether the town goes on moving behind the game.
    virtual bool isUsingEstablishingShot() const = 0;
};

} // namespace lunko
