#pragma once

#include "library/events/SingleEvent.h"
#include "library/toy/IToyButtonResponder.h"
#include "library/toy/IToyResponder.h"
#include "library/toy/event/LocationUpdateEvent.h"
#include "library/toy/event/ToyButtonEvent.h"

#include <string>
#include <string_view>

namespace lunko {

class DisplayObject;

/// The application's one handle on the board.
///
/// Its two input gates are counts, closed and opened in pairs; the reason names the caller and the occasion. A gate is
/// open only at exactly 0, and what arrives at a closed gate is dropped, never raised later.
class IToyManager : public virtual Object {
public:
    using LocationListener = Handler<const LocationUpdateEvent&>;
    using ButtonListener = Handler<const ToyButtonEvent&>;

    /// The panel that stands in for the board on a desktop; none with a real board.
    virtual Ref<DisplayObject> getOnScreenSimulator() = 0;

    /// The result comes later, through `connectedEvent`.
    virtual void connect() = 0;
    /// A real board does not support it.
    virtual void disconnect() = 0;
    /// Starts the per-frame tick of the detach-then-attach merge.
    virtual void start() = 0;

    /// Carries the board's serial number.
    virtual SingleEvent<const std::string&>& connectedEvent() = 0;
    virtual SingleEvent<>& disconnectedEvent() = 0;

    /// An owner has one listener for each type of event: adding another changes nothing.
    virtual void addHotspotUpdateEventListener(LocationListener attachListener, LocationListener detachListener,
                                               LocationListener detachAttachListener = {}) = 0;
    virtual void removeHotspotUpdateEventListener(const Owner* owner) = 0;
    /// Mind the order: the listener for the release comes first.
    virtual void addButtonEventListener(ButtonListener buttonUpListener, ButtonListener buttonDownListener) = 0;
    virtual void removeButtonEventListener(const Owner* owner) = 0;

    /// The same object on every call. With a real board, none for an alias outside the board set.
    virtual Ref<ToyLocation> locationWithAlias(std::string_view alias) = 0;
    virtual Ref<ToyFigure> figureWithAlias(std::string_view alias) = 0;

    /// Whether a figure that is lifted and put straight back gives one event in place of two.
    virtual void setIsDetachAttachEnabled(bool isEnabled) = 0;

    virtual bool isBoardButtonInputEnabled() const = 0;
    virtual void disableBoardButtonInput(std::string_view reason) = 0;
    virtual void enableBoardButtonInput(std::string_view reason) = 0;

    virtual bool isAttachDetachInputEnabled() const = 0;
    virtual void disableAttachDetachInput(std::string_view reason) = 0;
    virtual void enableAttachDetachInput(std::string_view reason) = 0;
};

} // namespace lunko
