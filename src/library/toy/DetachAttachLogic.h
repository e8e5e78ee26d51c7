#pragma once

#include "library/events/SingleEvent.h"
#include "library/util/Clock.h"
#include "library/util/EnterFrameTicker.h"

#include <optional>
#include <string>

namespace lunko {

/// Can merge the lifting of a figure and its prompt return to the same location into one event. An element is a
/// figure's alias and a hotspot a location's; every slot carries the two in that order.
class IDetachAttachLogic : public virtual Object {
public:
    using PlacementEvent = SingleEvent<const std::string&, const std::string&>;

    virtual void handleDetachLogic(const std::string& element, const std::string& hotspot) = 0;
    virtual void handleAttachLogic(const std::string& element, const std::string& hotspot) = 0;
    /// While off, as at first, everything passes straight through. A detach that is being held stays held.
    virtual void setIsDetachAttachEnabled(bool isEnabled) = 0;

    virtual PlacementEvent& attachEvent() = 0;
    virtual PlacementEvent& detachEvent() = 0;
    virtual PlacementEvent& detachAttachEvent() = 0;

    /// Starts the per-frame tick that lets a held detach out.
    virtual void start() = 0;
};

class DetachAttachLogic final : public IDetachAttachLogic {
public:
    static constexpr int MAX_TIME_TO_DISPATCH_DETACHEDATTACHED_MS = 500;

    DetachAttachLogic(Ref<ITicker> ticker, Ref<IClock> clock);

    void handleDetachLogic(const std::string& element, const std::string& hotspot) override;
    void handleAttachLogic(const std::string& element, const std::string& hotspot) override;
    void setIsDetachAttachEnabled(bool isEnabled) override { _isDetachAttachEnabled = isEnabled; }

    PlacementEvent& attachEvent() override { return _attachEvent; }
    PlacementEvent& detachEvent() override { return _detachEvent; }
    PlacementEvent& detachAttachEvent() override { return _detachAttachEvent; }

    void start() override;

private:
    struct DetachInfo {
        std::string element;
        std::string hotspot;
        int startTime = 0;
    };

    void onTick();
    void replaceHeldDetach(std::optional<DetachInfo> next);

    std::optional<DetachInfo> _detachInfo;
    Ref<ITicker> _ticker;
    Ref<IClock> _clock;
    bool _isDetachAttachEnabled = false;
    PlacementEvent _attachEvent;
    PlacementEvent _detachEvent;
    PlacementEvent _detachAttachEvent;
};

} // namespace lunko
