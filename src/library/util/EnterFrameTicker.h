#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Signal.h"

#include <vector>

namespace lunko {

/// Calls its listeners once per rendered frame, in the order in which they were added; in the background, never.
///
/// A listener removed during a tick before its turn is not called, and one added during a tick is called in that very
/// tick. A listener leaves by itself when its owner is destroyed.
class ITicker : public virtual Object {
public:
    virtual ListenerId addTickListener(Handler<> handler) = 0;
    /// Removes the first registration of that owner, if it has one.
    virtual void removeTickListener(const Owner* owner) = 0;
    /// For an owner with several listeners.
    virtual void removeTickListener(ListenerId id) = 0;
};

/// Ticks with the renderer's frames.
class EnterFrameTicker final : public ITicker {
public:
    EnterFrameTicker();

    ListenerId addTickListener(Handler<> handler) override;
    void removeTickListener(const Owner* owner) override;
    void removeTickListener(ListenerId id) override;

private:
    struct Registration {
        ListenerId id;
        Handler<> handler; ///< Emptied on removal, so that a tick under way keeps its place in the list.
    };

    void onEnterFrame();
    void removeFirst(auto matches);

    std::vector<Registration> _registrations;
    unsigned _lastId = 0;
};

} // namespace lunko
