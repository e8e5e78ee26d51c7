/*
 * Implements the part of a toy manager that does not depend on where the input comes from. A
 * subclass feeds aliases in through the protected report methods and supplies the two alias
 * lookups, which are called when a placement comes out of the merge. The event source is a private
 * base, so outside code reaches it through the paired add and remove methods.
 */
#pragma once

#include "library/settingsandservices/logging/LogManager.h"
#include "library/toy/DetachAttachLogic.h"
#include "library/toy/IToyManager.h"
#include "platform/EventSource.h"

#include <map>

namespace lunko {

/// What a real board and the simulator have in common: the listeners, the gates, and the road of a placement through
/// the merge.
class ToyManagerBase : public IToyManager, private EventSource {
public:
    void start() override { _detachAttachLogic->start(); }

    SingleEvent<const std::string&>& connectedEvent() override { return _toyConnectedEvent; }
    SingleEvent<>& disconnectedEvent() override { return _toyDisconnectedEvent; }

    void addHotspotUpdateEventListener(LocationListener attachListener, LocationListener detachListener,
                                       LocationListener detachAttachListener = {}) override;
    void removeHotspotUpdateEventListener(const Owner* owner) override;
    void addButtonEventListener(ButtonListener buttonUpListener, ButtonListener buttonDownListener) override;
    void removeButtonEventListener(const Owner* owner) override;

    void setIsDetachAttachEnabled(bool isEnabled) override { _detachAttachLogic->setIsDetachAttachEnabled(isEnabled); }

    // Two disables need two enables: the count goes 0, 1, 2, 1, 0 and the gate opens at the last
    // step. An enable without its disable gives -1, which counts as closed too.
    bool isBoardButtonInputEnabled() const override { return _boardButtonInputDisableCount == 0; }
    void disableBoardButtonInput(std::string_view) override { ++_boardButtonInputDisableCount; }
    void enableBoardButtonInput(std::string_view) override { --_boardButtonInputDisableCount; }

    bool isAttachDetachInputEnabled() const override { return _attachDetachInputDisableCount == 0; }
    void disableAttachDetachInput(std::string_view) override { ++_attachDetachInputDisableCount; }
    void enableAttachDetachInput(std::string_view) override { --_attachDetachInputDisableCount; }

protected:
    // The transparent comparison lets a string view be looked up without building a string.
    template <class T>
    using ByAlias = std::map<std::string, Ref<T>, std::less<>>;

    ToyManagerBase(Ref<IDetachAttachLogic> detachAttachLogic, LoggerProxy log);

    // What the board reports. Each is dropped while its gate is closed.
    void reportButton(std::string_view type);
    void reportAttach(const std::string& figure, const std::string& location);
    void reportDetach(const std::string& figure, const std::string& location);

private:
    void relay(IDetachAttachLogic::PlacementEvent& slot, std::string_view type, std::string_view logMessage);

    LoggerProxy _log;
    Ref<IDetachAttachLogic> _detachAttachLogic;
    int _boardButtonInputDisableCount = 0;
    int _attachDetachInputDisableCount = 0;
    // This and the next are raised by the subclass through the public accessors; the base invokes
    // neither.
    SingleEvent<const std::string&> _toyConnectedEvent;
    SingleEvent<> _toyDisconnectedEvent;
};

} // namespace lunko
