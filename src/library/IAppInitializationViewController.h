#pragma once

#include "library/dependencies/views/View.h"
#include "library/events/OneTimeEvent.h"

namespace lunko {

/// Where the first-run flow shows its screens.
class IAppInitializationView : public virtual IView {
public:
    /// Takes them off without stopping or destroying them.
    virtual void clearAllChildren() = 0;
};

/// The flow that every start runs through, up to a connected board.
class IAppInitializationViewController : public virtual Object {
public:
    virtual Ref<IAppInitializationView> containerView() const = 0;
    virtual OneTimeEvent<>& appInitCompleteEvent() = 0;
    /// Whether the board went away again between its connection and the end of the flow.
    virtual bool hasLostBoard() const = 0;
};

} // namespace lunko
