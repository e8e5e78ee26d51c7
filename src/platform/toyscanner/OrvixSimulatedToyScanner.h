#pragma once

#include "platform/toy/simulated/OrvixSimulatedToy.h"

namespace lunko {

/// Connects to a toy simulator, and dispatches `OrvixToyConnectionEvent::CONNECTED` with the toy once that has paired.
class OrvixSimulatedToyScanner final : public EventSource {
    struct Instance;

public:
    static constexpr char DEFAULT_REMOTE_IP[] = "127.0.0.1";
    static constexpr int DEFAULT_REMOTE_PORT = 14260;

    static OrvixSimulatedToyScanner& simulatedToyScanner();

    /// For `simulatedToyScanner()` alone.
    explicit OrvixSimulatedToyScanner(const Instance&) {}

    /// Tries every two seconds until the simulator answers. Throws while an earlier call is under way: that lasts until
    /// the listeners have heard of its toy, or its pairing has failed.
    void connectToy(const std::string& projectId, const std::string& remoteIP = DEFAULT_REMOTE_IP,
                    int remotePort = DEFAULT_REMOTE_PORT);

private:
    void attempt();
    void onConnected();
    void onIoError();
    void onToyPaired(OrvixSimulatedToy& toy);
    void releaseConnectionOf(const OrvixSimulatedToy& toy);

    Ref<detail::SimulatorConnection> _connection;
    std::string _projectId;
    std::string _remoteIP;
    int _remotePort = 0;
    std::vector<Ref<OrvixSimulatedToy>> _toysWaitingForPairing;
};

} // namespace lunko
