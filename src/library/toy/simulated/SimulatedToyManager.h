#pragma once

#include "library/toy/IBLEToyManagerSettings.h"
#include "library/toy/ToyManagerBase.h"

namespace lunko {

class OnScreenSimulatedToy;

/// The board of a desktop: a panel on the screen, with the locations and figures of the board configuration, and a
/// toggle that plays at losing the connection. The panel's input counts whether it is connected or not.
class SimulatedToyManager final : public ToyManagerBase {
public:
    SimulatedToyManager(Ref<IDetachAttachLogic> detachAttachLogic, const Ref<IBLEToyManagerSettings>& bleConfiguration);

    /// A new container and toggle around the one panel.
    Ref<DisplayObject> getOnScreenSimulator() override;
    /// Only the first call counts: after that, the toggle alone brings the board back.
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

    void toggleConnection();
    void reportConnected();

    Ref<OnScreenSimulatedToy> _simulatedToy;
    std::string_view _connectionState = CONNECTION_STATE_BEFORE_FIRST_CONNECTION;
    ByAlias<ToyLocation> _locations;
    ByAlias<ToyFigure> _figures;
};

} // namespace lunko
