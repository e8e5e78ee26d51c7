/*
 * Turns what the child does with the pieces into the steps of one tutorial scene. Attaching and
 * detaching arrive through the toy responder overrides, the view does the speaking, and a reminder
 * timer covers the time when nothing happens. The state and the list of locations live here
 * because they must last from one callback to the next. `setAssets` has to come before `start`,
 * since `mainFigure()` throws until then.
 */
#pragma once

#include "library/modules/boardguides/PlaceFigureBoardGuide.h"
#include "library/modules/tutorialmode/locationsscene/LocationSceneView.h"
#include "library/modules/tutorialmode/scenesbase/ReminderTimer.h"
#include "library/modules/tutorialmode/scenesbase/SceneController.h"

namespace lunko {

/// The child takes the host to each location of the board, and is told about it there.
class ILocationSceneController : public virtual ISceneController {};

class LocationSceneController final : public SceneController, public ILocationSceneController {
public:
    LocationSceneController(const Ref<ILocationSceneView>& view, const Ref<IBoardSet>& boardSet,
                            Ref<IPlaceFigureBoardGuideViewController> placeFigureBoardGuideViewController);

    void setAssets(const Ref<IMainTutorialAssets>& assets) override;
    void start(ISoundManager& soundManager) override;
    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void stopAllActions() override;

private:
    enum class State { STATE_NOT_STARTED, STATE_MAIN_TUTORIAL_FIGURE_DISPLAYING, STATE_PRESENTING_LOCATIONS };

    void onDestroy() override;
    void startPlaceFigureBoardGuide();
    void presentLocation(const std::string& locationAlias);
    void presentCurrentLocation();
    void handlePresentLocationComplete();
    void startSuggestionTimer();
    // The timer has doubled its delay before it calls this, so calling its `start()` from here
    // would put the wait back to 8000 ms.
    void onTimerTick();
    void suggestNextLocation();
    void endSuggestion(bool wasAttached);

    Ref<ILocationSceneView> _view;
    Ref<IPlaceFigureBoardGuideViewController> _placeFigureBoardGuideController;
    State _currentState = State::STATE_NOT_STARTED;
    std::vector<std::string> _locationsToVisit;
    std::size_t _locationCount;
    std::string _mainFigureLocationAlias; ///< Of the latest presentation, even when the host has been lifted since.
    // The waits run 8, 16 and 32 seconds, so reminders fall 8, 24 and 56 seconds after `start()`.
    ReminderTimer _timerNoAttachActivity{this, &LocationSceneController::onTimerTick};
};

} // namespace lunko
