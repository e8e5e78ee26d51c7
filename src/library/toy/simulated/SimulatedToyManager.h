#pragma once

#include "library/toy/IBLEToyManagerSettings.h"
#include "library/toy/ToyManagerBase.h"
#include "runtime/core/Timer.h"

namespace lunko {

class OnScreenSimulatedToy;

/// The board of a desktop: a panel on the screen, with the locations and figures of the board configuration, and a
/// toggle that plays at losing the connection. The panel's input counts whether it is connected or not.
class SimulatedToyManager final : public ToyManagerBase {
public:
    SimulatedToyManager(Ref<IDetachAttachLogic> detachAttachLogic, const Ref<IBLEToyManagerSettings>& bleConfiguration);

    /// A new container and toggle around the one panel.
    Ref<DisplayObject> getOnScreenSimulator() override;
    /// Reports a board that is on a second later: the first call switches it on. A board switched off by the toggle
    /// stays unreported until the toggle brings it back.
    void connect() override;
    void disconnect() override;

    /// Any alias has an object.
    Ref<ToyLocation> locationWithAlias(std::string_view alias) override;
    Ref<ToyFigure> figureWithAlias(std::string_view alias) override;

    void disableBoardButtonInput(std::string_view reason) override;
    void enableBoardButtonInput(std::string_view reason) override;

private:
    static constexpr std::string_view CONNECTION_STATE_CONNECTED = "CONNECTION_STATE_CONNECTED";
    static constexpr std::string_view CONNECTION_STATE_NOT_CONNECTED = "CONNECTION_STATE_NOT_CONNECTED";
    static constexpr std::string_view CONNECTION_STATE_BEFORE_FIRST_CONNECTION = "BEFORE_FIRST_CONNECTION";
    static constexpr Milliseconds CONNECTION_DELAY = 1000;

    void toggleConnection();
    void reportConnected();

    Ref<OnScreenSimulatedToy> _simulatedToy;
    std::string_view _connectionState = CONNECTION_STATE_BEFORE_FIRST_CONNECTION;
    ByAlias<ToyLocation> _locations;
    ByAlias<ToyFigure> _figures;
    /// Runs while a connection is on its way; switching the board off calls it off.
    Timer _connection{CONNECTION_DELAY, 1, {this, &SimulatedToyManager::reportConnected}};
};

} // namespace lunko
