/*
 * Makes connection attempts to a simulator until one succeeds, then holds the resulting toy until
 * it has paired and dispatches it. The current connection also marks the scanner as busy: it is
 * set by attempt() and cleared by releaseConnectionOf(), and connectToy() throws in between.
 */
#include "platform/toyscanner/OrvixSimulatedToyScanner.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

namespace lunko {
namespace {

constexpr Milliseconds RETRY_DELAY = 2000;

} // namespace

struct OrvixSimulatedToyScanner::Instance {
    Ref<OrvixSimulatedToyScanner> scanner = make<OrvixSimulatedToyScanner>(*this);
};

OrvixSimulatedToyScanner& OrvixSimulatedToyScanner::simulatedToyScanner()
{
    return *runtime().perRun<Instance>().scanner;
}

void OrvixSimulatedToyScanner::connectToy(const std::string& projectId, const std::string& remoteIP, int remotePort)
{
    if (_connection)
        throw ToyIllegalOperationError("OrvixTCPToy: already connected/connecting to another client");
    _projectId = projectId;
    _remoteIP = remoteIP;
    _remotePort = remotePort;
    attempt();
}

/// Each attempt has a connection of its own, so that a toy left on an earlier one cannot take the next toy's frames.
void OrvixSimulatedToyScanner::attempt()
{
    // Toys whose connection ended before they paired are dropped here, at the next attempt.
    std::erase_if(_toysWaitingForPairing, [](const auto& toy) { return !toy->_connection->isAlive(); });
    _connection = make<detail::SimulatorConnection>(_remoteIP, _remotePort);
    _connection->connected.add({this, &OrvixSimulatedToyScanner::onConnected});
    _connection->failed.add({this, &OrvixSimulatedToyScanner::onIoError});
}

void OrvixSimulatedToyScanner::onConnected()
{
    using PairingHandler = OrvixSimulatedToy::PairingHandler;
    _toysWaitingForPairing.push_back(
        make<OrvixSimulatedToy>(_projectId, _connection, PairingHandler(this, &OrvixSimulatedToyScanner::onToyPaired),
                                PairingHandler(this, &OrvixSimulatedToyScanner::releaseConnectionOf)));
}

void OrvixSimulatedToyScanner::onIoError()
{
    runtime().writeConsole("OrvixSimulatedToyScanner: IOError");
    // The failed connection stays in _connection during the wait of 2000 ms, so connectToy() still
    // throws.
    runtime().loop().after(RETRY_DELAY, {this, &OrvixSimulatedToyScanner::attempt});
}

void OrvixSimulatedToyScanner::onToyPaired(OrvixSimulatedToy& toy)
{
    const auto pairedToy = refTo(&toy);
    if (std::erase(_toysWaitingForPairing, pairedToy) == 0)
        throw Error("Pair with toy that was not waiting to be paired. Toy " + toy.alias());
    // Listeners run before the release, so one that calls connectToy() from this event gets the
    // error.
    dispatchEvent(OrvixToyConnectionEvent{OrvixToyConnectionEvent::CONNECTED, pairedToy, *this});
    releaseConnectionOf(toy);
}

void OrvixSimulatedToyScanner::releaseConnectionOf(const OrvixSimulatedToy& toy)
{
    // A toy left from an earlier attempt must not free the connection of the current one.
    if (_connection != toy._connection)
        return;
    // Without this, a later failure of the released toy's connection would start a new attempt.
    _connection->failed.remove(this);
    _connection = nullptr;
}

} // namespace lunko
