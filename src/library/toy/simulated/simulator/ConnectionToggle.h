#pragma once

#include "library/events/SingleEvent.h"
#include "runtime/display/Sprite.h"

namespace lunko {

/// The text button beside the simulator that takes the board away and brings it back.
class ConnectionToggle final : public Sprite {
public:
    /// The mouse was both pressed and released on it.
    SingleEvent<>& clickEvent() { return _clickEvent; }

private:
    void onCreate() override;
    void onTouch(const TouchEvent& touch);

    SingleEvent<> _clickEvent;
};

} // namespace lunko
