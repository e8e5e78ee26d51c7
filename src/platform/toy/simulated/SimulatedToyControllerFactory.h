#pragma once

#include "platform/creator/protocol/Messages.h"
#include "platform/toy/controller/IToyControllerFactory.h"

#include <variant>

namespace lunko {

using ControllerUpdate =
    std::variant<protocol::UpdateButtonStateMessage, protocol::UpdateAccelerometerMessage, protocol::UpdatePiezoMessage,
                 protocol::ChangeDiscreteTiltMessage, protocol::UpdateContinuousTiltMessage, protocol::ShakeMessage,
                 protocol::UpdateHotspotMessage, protocol::UpdateRFIDMessage, protocol::UpdatePotentiometerMessage>;

/// A controller that turns a toy simulator's updates into events.
class ISimulatedToyControllerMessageReceiver : public virtual Object {
public:
    /// Throws for an update that is meant for another kind of controller.
    virtual void handleMessage(const ControllerUpdate& message) = 0;
};

namespace detail {

/// Makes all seven kinds of controller.
class SimulatedToyControllerFactory : public IToyControllerFactory {
public:
    Ref<IToyController> create(const std::string& alias, const std::string& type, const Ref<OrvixToy>& toy) override;
};

} // namespace detail
} // namespace lunko
