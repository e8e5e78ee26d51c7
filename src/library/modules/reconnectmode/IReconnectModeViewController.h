#pragma once

#include "library/dependencies/controllers/IModeViewController.h"

namespace lunko {

/// The mode that shows while the board is disconnected.
class IReconnectModeViewController : public virtual IModeViewController {};

class IReconnectModeViewControllerProvider : public virtual Object {
public:
    /// A new one on every call.
    virtual Ref<IReconnectModeViewController> create() = 0;
};

} // namespace lunko
