#pragma once

#include "library/BoardSet.h"
#include "library/toy/IBLEToyManagerSettings.h"
#include "library/toy/ToyManagerBase.h"
#include "platform/toy/OrvixToy.h"

namespace lunko {

/// The real board, over Bluetooth.
///
/// While the application is in the background the board's input is dropped. A change of connection is kept back, and
/// reported on return if the board is then not as the application left it.
class BLEToyManager final : public ToyManagerBase {
public:
    BLEToyManager(const Ref<IBoardSet>& boardSet, Ref<IDetachAttachLogic> detachAttachLogic,
                  const Ref<IBLEToyManagerSettings>& configurationSettings);

    Ref<DisplayObject> getOnScreenSimulator() override { return nullptr; }
    void connect() override;
    void disconnect() override;

    Ref<ToyLocation> locationWithAlias(std::string_view alias) override;
    Ref<ToyFigure> figureWithAlias(std::string_view alias) override;

private:
    void onToyConnected(const OrvixToyConnectionEvent& event);
    void onToyDisconnected(const OrvixToyConnectionEvent& event);
    void onActivated();
    void reportConnection();

    void onButtonDown();
    void onButtonUp();
    void onTagAttached(const HotspotControllerEvent& event);
    void onTagDetached(const HotspotControllerEvent& event);

    Ref<OrvixToy> _orvixToy;
    ByAlias<ToyLocation> _locations;
    ByAlias<ToyFigure> _figures;
    std::string _toyConfiguration;
    bool _isAppDeactivated = false;
    bool _isConnected = false;
    bool _isReportedConnected = false;
};

} // namespace lunko
