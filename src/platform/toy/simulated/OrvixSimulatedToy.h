#pragma once

#include "platform/creator/protocol/Frames.h"
#include "platform/creator/protocol/Messages.h"
#include "platform/toy/OrvixToy.h"
#include "platform/toy/simulated/SimulatorConnection.h"

namespace lunko {

namespace detail {
class SimulatedLEDController;
}

/// A toy played by a toy simulator, a separate program at the other end of a TCP connection. It identifies itself at
/// once, gets its controllers with the pairing answer, and lives at least as long as its connection.
///
/// An error in one frame leaves the frames behind it unread until more data arrives.
class OrvixSimulatedToy final : public OrvixToy {
public:
    static constexpr char CLIENT_NAME[] = "C++ client";
    static constexpr char SDK_VERSION[] = "Orvix SDK 0.8.0";

    using PairingHandler = Handler<OrvixSimulatedToy&>;

    /// For the scanner. `onPairingFailed` comes when the simulator refuses, which it may yet take back, when its answer
    /// is of no use, and when it hangs up first.
    OrvixSimulatedToy(std::string projectId, Ref<detail::SimulatorConnection> connection, PairingHandler onPaired,
                      PairingHandler onPairingFailed);

    /// Closes the connection, and dispatches nothing.
    void disconnect();

private:
    friend class detail::SimulatedLEDController;
    friend class OrvixSimulatedToyScanner;

    static constexpr std::string_view STATE_WAITING_PAIRING = "STATE_WAITING_PAIRING";
    static constexpr std::string_view STATE_PAIRED = "STATE_PAIRED";
    static constexpr std::string_view STATE_DISCONNECTED = "STATE_DISCONNECTED";

    void onCreate() override;
    /// Dropped unless the toy is paired.
    void sendMessage(const protocol::AppToSimMessage& message);

    void onData(std::string_view bytes);
    void readPairingAnswer();
    void pair(const protocol::PairedResponseToApp& answer);
    void addControllers(const std::string& configuration);
    void route(const protocol::SimToAppMessage& message);
    template <class Update>
    void deliver(const std::optional<Update>& update);

    void onClosed();
    void onIoError();

    std::string _projectId;
    Ref<detail::SimulatorConnection> _connection;
    PairingHandler _onPaired;
    PairingHandler _onPairingFailed;
    std::string_view _state = STATE_WAITING_PAIRING;
    std::optional<std::string> _simulationSessionID;
    protocol::FrameReader _frames;
};

} // namespace lunko
