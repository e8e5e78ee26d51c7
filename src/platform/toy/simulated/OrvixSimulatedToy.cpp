#include "platform/toy/simulated/OrvixSimulatedToy.h"

#include "platform/creator/protocol/Codec.h"
#include "platform/toy/simulated/SimulatedToyControllerFactory.h"
#include "runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace lunko {
namespace {

using namespace protocol;

std::string nextAlias()
{
    struct ToyCounter {
        std::uint32_t count = 0;
    };
    return "OrvixSimulatedToy" + std::to_string(runtime().perRun<ToyCounter>().count++);
}

/// A text as it stands, anything else as JSON: "null" when the member is missing.
std::string memberText(const nlohmann::json& object, const char* name)
{
    const nlohmann::json member = object.contains(name) ? object[name] : nullptr;
    return member.is_string() ? member.get<std::string>() : member.dump();
}

} // namespace

OrvixSimulatedToy::OrvixSimulatedToy(std::string projectId, Ref<lunko::detail::SimulatorConnection> connection,
                                     PairingHandler onPaired, PairingHandler onPairingFailed)
    : OrvixToy(nextAlias(), make<lunko::detail::SimulatedToyControllerFactory>()), _projectId(std::move(projectId)),
      _connection(std::move(connection)), _onPaired(std::move(onPaired)), _onPairingFailed(std::move(onPairingFailed))
{}

void OrvixSimulatedToy::onCreate()
{
    holdSelf();
    _connection->received.add({this, &OrvixSimulatedToy::onData});
    _connection->closedByPeer.add({this, &OrvixSimulatedToy::onClosed});
    _connection->failed.add({this, &OrvixSimulatedToy::onIoError});

    AppIdentifyMessage identity;
    identity.protocolVersion = ProtocolVersion().current;
    identity.clientName = CLIENT_NAME;
    identity.projectId = _projectId;
    identity.sdkVersion = SDK_VERSION;
    _connection->write(frameOf(encode(identity)));
}

void OrvixSimulatedToy::disconnect()
{
    _connection->close();
    releaseSelf();
}

void OrvixSimulatedToy::sendMessage(const AppToSimMessage& message)
{
    if (_state == STATE_PAIRED)
        _connection->write(frameOf(encode(message)));
}

void OrvixSimulatedToy::onData(std::string_view bytes)
{
    if (_state == STATE_DISCONNECTED)
        throw Error("Toy " + alias() + " receive data from socket when in unknown state " + std::string(_state));

    _frames.append(bytes);
    if (_state == STATE_WAITING_PAIRING)
        readPairingAnswer();
    if (_state == STATE_PAIRED)
        while (const auto frame = _frames.next())
            route(decode<SimToAppMessage>(*frame));
}

void OrvixSimulatedToy::readPairingAnswer()
{
    try {
        if (const auto frame = _frames.next())
            pair(decode<PairedResponseToApp>(*frame));
    } catch (...) {
        _onPairingFailed(*this);
        throw;
    }
}

void OrvixSimulatedToy::pair(const PairedResponseToApp& answer)
{
    if (!answer.isPaired)
        throw Error("Toy " + alias() + " was unable to pair with simulator:" + answer.errorMessage.value_or(""));

    _simulationSessionID = answer.simulationSessionID;
    _state = STATE_PAIRED;
    addControllers(answer.toyConfig.value_or(""));
    _onPaired(*this);
}

void OrvixSimulatedToy::addControllers(const std::string& configuration)
{
    const auto json = nlohmann::json::parse(configuration, nullptr, false);
    if (!json.is_object())
        throw Error("OrvixSimulatedToy: the toy configuration is no JSON object");
    if (const std::string version = memberText(json, "version"); !version.starts_with("2."))
        throw OrvixToyError("OrvixSimulatedToy: supporting version 2.x, received unsupported version: " + version);

    for (const auto& controller : json.value("controllers", nlohmann::json::array()))
        addToyController(memberText(controller, "alias"), memberText(controller, "type"));
}

void OrvixSimulatedToy::route(const SimToAppMessage& message)
{
    switch (message.type) {
        using enum SimToAppMessageType;
    case UPDATE_BUTTON_STATE: return deliver(message.updateButtonStateMessage);
    case UPDATE_ACCELEROMETER: return deliver(message.updateAccelerometerMessage);
    case UPDATE_PIEZO: return deliver(message.updatePiezoMessage);
    case CHANGE_DISCRETE_TILT: return deliver(message.changeDiscreteTiltMessage);
    case UPDATE_CONTINUOUS_TILT: return deliver(message.updateContinuousTiltMessage);
    case SHAKE: return deliver(message.shakeMessage);
    case UPDATE_HOTSPOT: return deliver(message.updateHotspotMessage);
    case UPDATE_RFID: return deliver(message.updateRFIDMessage);
    case UPDATE_POTENTIOMETER: return deliver(message.updatePotentiometerMessage);
    }
    throw OrvixToyError("OrvixSimulatedToy: unknown client message type " +
                        std::to_string(static_cast<std::int32_t>(message.type)));
}

template <class Update>
void OrvixSimulatedToy::deliver(const std::optional<Update>& update)
{
    if (!update)
        throw Error("OrvixSimulatedToy: the message lacks its " + std::string(Update::NAME));
    controllerAs<ISimulatedToyControllerMessageReceiver>(update->alias)->handleMessage(*update);
}

void OrvixSimulatedToy::onClosed()
{
    releaseSelf();
    if (std::exchange(_state, STATE_DISCONNECTED) == STATE_PAIRED)
        dispatchDisconnected();
    else
        _onPairingFailed(*this);
}

void OrvixSimulatedToy::onIoError()
{
    if (_state == STATE_PAIRED)
        onClosed();
    else
        releaseSelf();
}

} // namespace lunko
