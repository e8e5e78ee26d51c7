/*
 * Declares the opening scene, whose steps are private because only the delay and the sounds'
 * handlers lead from one to the next.
 */
#pragma once

#include "library/modules/tutorialmode/scenesbase/SceneController.h"
#include "library/modules/tutorialmode/startscene/StartSceneView.h"
#include "runtime/core/Timer.h"

namespace lunko {

/// The host knocks, comes in and greets the child. The board plays no part.
class IStartSceneController : public virtual ISceneController {};

class StartSceneController final : public SceneController, public IStartSceneController {
public:
    StartSceneController(const Ref<IStartSceneView>& view, const Ref<IBoardSet>& boardSet)
        : SceneController(view, *boardSet), _view(view)
    {}

    void start(ISoundManager& soundManager) override;
    void stopAllActions() override { _view->stopAllActions(); }

private:
    static constexpr Milliseconds KNOCK_DELAY = 300;

    void knock();
    void greet();
    void finish();

    // The same view as the base holds, kept under the type that has this scene's sounds.
    Ref<IStartSceneView> _view;
    // Fires once, 300 ms after `start`.
    Timer _knockDelay{KNOCK_DELAY, 1, {this, &StartSceneController::knock}};
};

} // namespace lunko
