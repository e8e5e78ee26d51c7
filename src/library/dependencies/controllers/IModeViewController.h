#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/events/OneTimeEvent.h"
#include "library/events/SingleEvent.h"
#include "library/toy/IToyResponder.h"

#include <string>
#include <string_view>

namespace lunko {

/// What a switching controller and the main switcher need of a mode.
class IModeViewController : public virtual IViewController, public virtual IToyResponder {
public:
    /// The mode toolbar is about to show over the mode, or has left.
    virtual void onToolbarShowed() = 0;
    virtual void onToolbarHid() = 0;

    /// The mode's entrance is complete; never before `start`.
    virtual OneTimeEvent<>& enterFinishedEvent() = 0;
    /// No mode fires it.
    virtual OneTimeEvent<>& readyEvent() = 0;
    /// A mode that supports exit fires it when its `exit` has finished, at once or after an animation.
    virtual OneTimeEvent<>& exitFinishedEvent() = 0;

    /// Bits of TransitionTypes.
    virtual int transitionType() const = 0;
    /// The mode is being replaced, and stops what it plays.
    virtual void exit() = 0;
    /// The mode has been presented, and begins.
    virtual void start() = 0;

    /// Whether a figure that is lifted and put straight back should come as one event.
    virtual bool isDetachAttachEventEnabled() const = 0;
    virtual std::string analyticsModeName() const = 0;
    /// The mode hears only of the figures that it supports.
    virtual bool isFigureSupported(std::string_view alias) const = 0;
    /// Asks the town in the background to play (true) or to hold still (false).
    virtual SingleEvent<bool>& establishingShotStateEvent() = 0;
};

class TransitionTypes {
public:
    /// The mode leaves before the next one starts.
    static constexpr int SUPPORT_EXIT = 1;

    static bool isSupportExit(const IModeViewController& mode) { return (mode.transitionType() & SUPPORT_EXIT) != 0; }
};

} // namespace lunko
