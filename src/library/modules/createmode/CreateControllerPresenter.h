#pragma once

#include "library/modules/createmode/CreateModeController.h"

namespace lunko {

/// Runs one of the mode's controllers at a time for its host, of which it is a member. A controller's view stays on
/// show until the next controller is ready.
class CreateControllerPresenter {
public:
    explicit CreateControllerPresenter(IViewController& host) : _host(host) {}

    /// The controller is current at once. The handler gets its ending state, at most once.
    void start(Ref<ICreateModeController> controller, Ref<ICreatedStoryRecorder> storyRecorder,
               Ref<ICreateThemes> createThemes, Handler<const std::string&> onDeactivated);

    /// The current controller, if it wants to hear from the board.
    ICreateModeController* boardListener() const;

private:
    IViewController& _host;
    Ref<ICreateModeController> _currentCreateController;
};

} // namespace lunko
