#pragma once

#include "library/dependencies/controllers/IModeViewController.h"
#include "library/toy/IToyButtonResponder.h"

namespace lunko {

/// The mode that teaches the board.
class IMainTutorialViewController : public virtual IModeViewController, public virtual IToyButtonResponder {
public:
    virtual OneTimeEvent<>& tutorialCompletedEvent() = 0;
};

class IMainTutorialViewControllerProvider : public virtual Object {
public:
    /// A new one on every call.
    virtual Ref<IMainTutorialViewController> get() = 0;
};

} // namespace lunko
